// The texts of the help. A command gets a CommandHelp here (its name as in commands.cpp) and the
// sections that concern it name it.
#include <array>

#include "tools/vudazo/help.h"

namespace cli {

namespace {

constexpr std::array<std::string_view, 1> kExports{"EXPORT"};
constexpr std::array<std::string_view, 1> kProgram{"mak frm bas"};
constexpr std::array<std::string_view, 2> kPrograms{"mak frm bas", "..."};
constexpr std::array<std::string_view, 2> kFormAndPicture{"frm", "png"};
constexpr std::array<std::string_view, 1> kControlFile{"vbx"};

constexpr std::array kCallText{
    HelpItem{"",
             "Calls the export NAME of the library once, on a fresh machine, as a program that declared it "
             "would: one argument for every parameter, in declaration order (see ARGUMENTS). Prints NAME = "
             "result, then name = value for every ByRef parameter after the call."},
};

constexpr std::array kBatchText{
    HelpItem{"",
             "Reads one call a line from standard input, NAME ARG ..., all on one machine, so that variables, "
             "open files and a form's state carry from line to line; the lines are those of BATCH AND SCRIPT "
             "LINES. A line that fails is reported and the batch goes on with the next."},
};

constexpr std::array kRunText{
    HelpItem{"",
             "Runs a Visual Basic 1.0, 2.0 or 3.0 program: a project (.MAK: its forms, modules of any name, "
             "control libraries (.VBX) and settings, one a line, each file found from the project's folder as "
             "the development environment found it, one with a drive on that drive, else beside the "
             "project), a form (.FRM) with its code after its End and its .FRX beside it, or a module (.BAS) "
             "that starts in Sub Main (else the project's first form starts it). The project's Command "
             "setting is Command$ when --command-line gives none. Debug.Print goes to standard output."},
    HelpItem{"",
             "Without --script and --for it runs live in a window on the desktop: its screen, the keyboard, "
             "the mouse, the clock at the real pace and the speaker; MsgBox and InputBox$ are boxes in it. "
             "Closing the window, or Ctrl+C, unloads the forms, Form_Unload running; a program busy in a loop "
             "is stopped then."},
    HelpItem{"",
             "With --script FILE the lines of FILE act on its forms as a person would (see BATCH AND SCRIPT "
             "LINES); a MsgBox or an InputBox$ prints MsgBox: TEXT or InputBox: PROMPT and takes the script's "
             "next line when it is :answer, else its default button; a common dialog prints CommonDialog: "
             "Open (*.TXT) (Save As, Color, Font, Print) likewise. Run so, machine time passes only as the "
             "script waits, to the next timer when nothing else can happen, and 10 ms at every DoEvents and "
             "every 4096 steps of a loop, so that a run is the same however fast the computer is."},
    HelpItem{"",
             "The program ends when its last form unloads, at End, after --for MS of machine time (a loop that "
             "runs on is stopped there), or when the script ends; its forms are then unloaded, Form_Unload "
             "running. A program that does not compile is refused with its problems as FILE:LINE: message (20 of a "
             "file at most, then how many more: vudazo check lists all); "
             "an error it does not trap ends it with FILE:LINE: run-time error N: text; a wrong script line, "
             "or an :answer the box cannot take, ends it with SCRIPT:LINE: message."},
};

constexpr std::array kCheckText{
    HelpItem{"",
             "Reads and checks each program as run would before it starts, without running it: every problem "
             "and warning as FILE:LINE: message, then the problems and the warnings counted by cause (CAUSE: "
             "N uses in M files), then a line a program saying whether it would run. In a form or module "
             "saved in binary, LINE is the offset of the byte the problem lies at."},
    HelpItem{"",
             "With --json it prints one object: {\"programs\": [{\"program\", \"runs\", \"problems\", "
             "\"warnings\"}, ...], \"problem_causes\": [{\"cause\", \"uses\", \"files\"}, ...], "
             "\"warning_causes\": [...]}, each problem {\"file\", \"line\", \"message\", \"cause\"}."},
};

constexpr std::array kShotText{
    HelpItem{"",
             "Loads the form, lets --for MS milliseconds of machine time pass, its timers running, and writes "
             "the screen as a PNG picture. The events its controls raise are printed as they happen."},
};

constexpr std::array kListText{
    HelpItem{"",
             "Prints every export of the library with its Declare statement; with --json, one list of them. "
             "Given a module of the machine's Windows (KERNEL, USER, GDI, KEYBOARD, SOUND, COMM, MMSYSTEM, "
             "TOOLHELP, SHELL), prints its exports instead: NAME @ORDINAL (N bytes), the bytes of arguments it takes."},
};

constexpr std::array kDeclaresText{
    HelpItem{"",
             "Prints the Type blocks and Declare statements that a program's module needs to call the library, "
             "ready to paste."},
};

constexpr std::array kClassesText{
    HelpItem{"",
             "Prints the library's control classes, or those of the control file FILE (THREED.VBX), as the host "
             "read their records: window class, styles, data size, flags, default property and event, every "
             "property and event with its code or flags, type, offset and value texts; with --json, one list of "
             "them."},
};

constexpr std::array kConvertText{
    HelpItem{"",
             "Writes each form (.FRM) or module that Visual Basic saved in binary into DIR as Visual Basic's Save "
             "As Text wrote it, under the same name: the form's description and code, and its pictures as the "
             "NAME.FRX file beside it. A file already saved as text is copied unchanged, with its .FRX; a project "
             "(.MAK) is copied and each of its forms and modules converted. A property or token not understood "
             "is refused as FILE:OFFSET: message, OFFSET counting bytes from 0, and that file is not written."},
};

constexpr std::array kCommandHelps{
    CommandHelp{"call", "call [OPTIONS] NAME [ARG ...]", "call one export of the library", kCallText, kExports},
    CommandHelp{
        "batch", "batch [OPTIONS] < LINES", "calls and form lines from standard input, on one machine", kBatchText, {}},
    CommandHelp{"run", "run [OPTIONS] PROGRAM", "run a program, live in a window or from a script", kRunText, kProgram},
    CommandHelp{"check", "check [OPTIONS] PROGRAM ...", "check programs without running them", kCheckText, kPrograms},
    CommandHelp{"shot", "shot [OPTIONS] FORM.frm OUT.png", "a form's picture after a while of machine time", kShotText,
                kFormAndPicture},
    CommandHelp{"list", "list [--json] [MODULE]", "every export with its declaration, or a module's", kListText, {}},
    CommandHelp{"declares", "declares", "the Type blocks and Declare statements for a program", kDeclaresText, {}},
    CommandHelp{"classes", "classes [--json] [FILE]", "the control classes of the library or of a control file",
                kClassesText, kControlFile},
    CommandHelp{"convert", "convert --to-text DIR FILE ...", "binary forms and modules written as text", kConvertText,
                kPrograms},
};

constexpr std::array<std::string_view, 2> kCallers{"call", "batch"};
constexpr std::array<std::string_view, 2> kLineReaders{"batch", "run"};
constexpr std::array<std::string_view, 1> kRunOnly{"run"};
// Convert prints a line a file and nothing else the OUTPUT section tells of.
constexpr std::array<std::string_view, 8> kOutputCommands{"call", "batch", "run",      "check",
                                                          "shot", "list",  "declares", "classes"};
constexpr std::array<std::string_view, 9> kEveryCommand{"call", "batch",    "run",     "check",  "shot",
                                                        "list", "declares", "classes", "convert"};

constexpr std::array kArguments{
    HelpItem{"",
             "One argument for every parameter, in declaration order; a ByRef one gives the variable's starting "
             "value. An argument may begin with '-'."},
    HelpItem{"Integer, Long", "decimal or hex: 42, -1, &H7FFF"},
    HelpItem{"Single, Double, Currency", "decimal: 2.5"},
    HelpItem{"String",
             "the text; \\xHH is any byte, \\\\ one backslash, and any other backslash stands for "
             "itself: C:\\DOS\\FORMAT.COM"},
    HelpItem{"array", "[1,2,3] makes an array and passes its first element"},
    HelpItem{"As Any", "[1,2,3] an Integer array, 5 an Integer variable"},
    HelpItem{"user-defined type", "{} a zeroed record, or {Field=value,...}"},
    HelpItem{"",
             "Texts are typed in UTF-8 and reach the library in Windows-1252 (a \\xHH byte as it stands); plain "
             "output shows the library's texts in UTF-8 again, JSON one code point a byte. So are the texts of "
             "--command-line, --windows-directory, --system-directory, --program-file and label=. Quote an "
             "argument that holds spaces: vudazo call PCASE 'two words'."},
};

constexpr std::array kLines{
    HelpItem{"",
             "A batch's lines, and a script's, are split into words as a shell splits them, so quote whatever "
             "holds spaces or backslashes: PARSEFILESPEC 'C:\\DOS\\FORMAT.COM' {}. Blank lines and lines "
             "starting with ' are skipped. A batch line that is not a colon line is a call, NAME ARG ...; a "
             "script's lines are colon lines only."},
    HelpItem{":dim NAME AS TYPE [= VALUE]",
             "a variable that lives for the whole batch; TYPE as in a Declare (String "
             "* N included), NAME(N) AS TYPE for an array"},
    HelpItem{"@NAME, @NAME(i)", "as an argument: that very variable (or element), passed itself"},
    HelpItem{":print NAME", "the variable's value"},
    HelpItem{"",
             "With a form (--form, or the program's forms in a script), where pixels are in the control's "
             "client area and the windows repaint after every line:"},
    HelpItem{":key NAME",
             "press and release a key: A, 7, F1, CapsLock, NumLock, ScrollLock, Insert, Delete, Enter, "
             "Backspace, Tab, Escape, Space, Left, Right, Up, Down, Home, End, PageUp, PageDown, Shift, "
             "Ctrl, Alt; with keys held down while it is pressed: Shift+Left, Ctrl+C, Ctrl+Shift+Home"},
    HelpItem{":keydown NAME, :keyup NAME", "press a key and hold it down; let it go"},
    HelpItem{":char CONTROL CODE",
             "focus the control and send it WM_CHAR of the byte CODE (0 to 255, decimal, 0xE9 "
             "or &HE9), which no key need type"},
    HelpItem{":type CONTROL TEXT", "focus the control and type the text key by key"},
    HelpItem{":click CONTROL X Y", "press and release the left button there"},
    HelpItem{":drag CONTROL X1 Y1 X2 Y2 [X Y]...",
             "press at X1 Y1, move through the other points, release at the last"},
    HelpItem{":set CONTROL.PROPERTY VALUE",
             "assign a property as the program would (a text as it stands); in a "
             "script List1.List(2) and Option1(2).Value name a list's item and an "
             "element of a control array"},
    HelpItem{":get CONTROL.PROPERTY", "print the property's value as the program's code reads it"},
    HelpItem{":wait MS", "let MS milliseconds of machine time pass, timers running"},
    HelpItem{":shot FILE.png", "write the screen as a PNG picture"},
    HelpItem{":answer BUTTON|TEXT",
             "in a script, right after the line that makes the program show a MsgBox or an "
             "InputBox$: press that button (OK, Cancel, Yes, No, Abort, Retry, Ignore) or "
             "type that text and press OK; for a common dialog, the rest of the line as it stands: a "
             "file's DOS path (C:\\DATA\\FILE.TXT, or a name in the dialog's folder), a colour "
             "(&H0000FF&), a font (Helv,12,Bold,Italic), a number of copies, or Cancel. Without one a "
             "file dialog is cancelled and the others keep what they offered"},
};

constexpr std::array kOutput{
    HelpItem{"",
             "Plain output is text: NAME = value for a call's result and ByRef parameters, the value alone for "
             ":print and :get, the program's Debug.Print as it stands, MsgBox: TEXT, InputBox: PROMPT and "
             "CommonDialog: WHAT for the boxes of a scripted run, Help: WHAT for what WinHelp is asked, event "
             "NAME for an event of a form's control, beep for a beep, note VOICE HERTZ MS for a note of the "
             "speaker, sound FILE for a .WAV file that sndPlaySound or MCI plays, each as it starts, and "
             "printed FILE for a page or a port's output written. Errors and problems go to standard error, "
             "one a line: vudazo: message, vudazo: line N: message for a batch's line, or FILE:LINE: message "
             "where they have a place."},
    HelpItem{"",
             "With --json every output is one JSON value a line: {\"result\": R, \"out\": {\"name\": V, ...}} for "
             "a call, {\"NAME\": V} for :print and :get (named as the line named it), {\"debug\": TEXT}, "
             "{\"msgbox\": TEXT}, {\"inputbox\": PROMPT}, {\"commondialog\": \"Open (*.TXT)\"}, {\"help\": WHAT}, "
             "{\"event\": \"Clock1_Alarm\"}, {\"printed\": \"FILE\"}, {\"beep\": 1}, "
             "{\"sound\": {\"voice\": 1, \"note\": HERTZ, \"ms\": MS}}, {\"sound\": \"FILE\"} (\"\" for a sound from "
             "memory), and {\"error\": TEXT} for a batch line "
             "that failed. Texts keep one code point a byte."},
};

constexpr std::array kExitStatus{
    HelpItem{"0",
             "done: the call made, every line of a batch run, the program run to its end, every program "
             "checked would run"},
    HelpItem{"1",
             "a run-time error: an error the program did not trap, a call that faulted, a batch with a line "
             "that failed"},
    HelpItem{"2",
             "problems and usage: a wrong command line, a file that cannot be read, a program that does not "
             "compile, a wrong script line"},
    HelpItem{"128+N",
             "ended by signal N: 130 for SIGINT (Ctrl+C), 143 for SIGTERM. The first signal lets the call "
             "or the statement at hand finish, closes the files and unloads the forms; a second ends "
             "vudazo at once"},
};

constexpr std::array kEnvironment{
    HelpItem{"DISPLAY, WAYLAND_DISPLAY",
             "the desktop a live run opens its window on; without either, run needs "
             "--script or --for"},
};

constexpr std::array kExamples{
    HelpItem{"vudazo call PCASE 'hello  wORLD'", "One call; it prints PCASE = Hello  WORLD."},
    HelpItem{"vudazo call --json JULIANCVT 13689325 0 0 0", "A call whose ByRef parameters come back, as JSON."},
    HelpItem{"vudazo batch --form boxes.frm < boxes.bat", "A form loaded, then the lines of boxes.bat run on it."},
    HelpItem{"vudazo run COPIER.MAK", "The program live in a window."},
    HelpItem{"vudazo run COPIER.MAK --script tour.script --drive C=/tmp/files",
             "The program played by a script, its C: drive the folder /tmp/files."},
    HelpItem{"vudazo check *.MAK", "Every project of the folder checked, the problems counted by cause."},
    HelpItem{"vudazo convert --to-text text *.FRM *.BAS",
             "The forms and modules of the folder, binary or text, written as text into the folder text."},
    HelpItem{"vudazo shot clock.frm clock.png --for 2000", "The form's picture after two seconds of machine time."},
};

constexpr std::array kHelpSections{
    HelpSection{"ARGUMENTS", SectionKind::Text, kCallers, kArguments},
    HelpSection{"BATCH AND SCRIPT LINES", SectionKind::Text, kLineReaders, kLines},
    HelpSection{"OUTPUT", SectionKind::Text, kOutputCommands, kOutput},
    HelpSection{"EXIT STATUS", SectionKind::Text, kEveryCommand, kExitStatus},
    HelpSection{"ENVIRONMENT", SectionKind::Text, kRunOnly, kEnvironment},
    HelpSection{"EXAMPLES", SectionKind::Examples, kEveryCommand, kExamples},
};

constexpr ManualFacts kManual{
    "run Visual Basic 1.0 to 3.0 programs, and call the VUDAZO library as they do",
    "vudazo runs the VUDAZO library, a 16-bit Windows 3.x library for Visual Basic programs, over stand-ins for "
    "Windows 3.x, MS-DOS, the BIOS and a Visual Basic host: it calls the library's exports as a program that "
    "declared them would, loads forms and draws them, and runs whole Visual Basic programs, live in a window or "
    "played by a script.",
    "Options follow the command and may not be abbreviated; where the operands are files (run, check, shot, convert) options "
    "may follow them too, and \"--\" ends the options. An option's value is the next word or follows '=' "
    "(--clock=1993-09-13T10:00:00).",
    "xvfb-run(1), xdotool(1)",
};

}  // namespace

std::span<const CommandHelp> CommandHelps() { return kCommandHelps; }

const CommandHelp* HelpOf(std::string_view command) {
    for (const CommandHelp& help : kCommandHelps)
        if (help.name == command) return &help;
    return nullptr;
}

std::span<const HelpSection> HelpSections() { return kHelpSections; }

const ManualFacts& Manual() { return kManual; }

}  // namespace cli
