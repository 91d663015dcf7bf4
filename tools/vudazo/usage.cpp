#include "tools/vudazo/usage.h"

namespace cli {

std::string_view UsageText() {
    return R"(usage: vudazo COMMAND [OPTIONS] [ARGUMENTS]

Commands:
  call [OPTIONS] NAME [ARG ...] call one export of the library, as a program that declared it
                                would; prints NAME = result, then name = value for every ByRef
                                parameter after the call
  batch [OPTIONS]               one call per line from standard input, all on one machine, so
                                that state carries from call to call
  shot FORM.frm OUT.png [--for MS] [--design] [MACHINE OPTIONS]
                                load the form, let MS milliseconds of machine time pass (0 by
                                default) and write the screen as a PNG; events are printed
  run PROGRAM [--script FILE] [--for MS] [--json] [--scale N] [--mute] [MACHINE OPTIONS]
                                run a Visual Basic program: a project (.MAK: its forms, modules
                                and settings, one a line, in its own folder), a form (.FRM) with
                                the code after its End, or a module (.BAS) that starts in Sub
                                Main (else the project's first form starts it). Debug.Print goes
                                to standard output. Without --script and --for it runs live in a
                                window on the desktop: its screen, the keyboard, the mouse, the
                                clock at the real pace and the speaker; MsgBox and InputBox$ are
                                boxes in it. Closing the window (or Ctrl+C) unloads the forms,
                                Form_Unload running, and ends with status 0; a program busy in a
                                loop is stopped then. --scale N shows each screen pixel as N x N
                                (default 1, or 2 on a display 1920 pixels wide or more); --mute
                                plays no sound. With --script FILE its lines act on the forms as
                                a person would (the colon lines of batch, below; :get and :set
                                as the program's code reads and assigns: List1.List(2), and
                                Option1(2) for an element of a control array), and a MsgBox or
                                InputBox$ prints MsgBox: TEXT or InputBox: PROMPT and takes the
                                script's next line when it is :answer BUTTON (OK, Cancel, Yes,
                                No, Abort, Retry, Ignore) or :answer TEXT, else the default
                                button. A common dialog prints CommonDialog: Open (*.TXT) (Save
                                As, Color, Font, Print) and takes :answer C:\DATA\FILE.TXT (the
                                rest of the line as it stands), &H0000FF&, Helv,12,Bold, a number
                                of copies or Cancel; without one a file dialog is cancelled and
                                the others keep what they offered. The program ends when its
                                last form unloads, at End, after --for MS of machine time (a
                                loop that runs on is stopped there), or when the script ends;
                                then its forms are unloaded, Form_Unload running. Run so,
                                machine time passes only as the script waits, to the next timer
                                when nothing else can happen, and 10 ms at every DoEvents and
                                every 4096 steps of a loop, so that a run is the same however
                                fast the computer is. --json: {"debug": TEXT} for each
                                Debug.Print, {"msgbox": TEXT}, {"inputbox": PROMPT},
                                {"commondialog": WHAT}. A program that does not compile gives
                                every problem as FILE:LINE: message (status 2); an error it does
                                not trap ends it with FILE:LINE: run-time error N: text (status
                                1); a wrong script line ends the script with SCRIPT:LINE:
                                message (status 2). Beeps and notes are printed as they start
  check PROGRAM... [--json] [MACHINE OPTIONS]
                                read and check each program as run would before it starts,
                                without running it: every problem and warning as FILE:LINE:
                                message, then the problems and the warnings counted by cause
                                (CAUSE: N uses in M files), then a line a program saying
                                whether it would run. --json: one object, {"programs":
                                [{"program", "runs", "problems", "warnings"}, ...],
                                "problem_causes": [{"cause", "uses", "files"}, ...],
                                "warning_causes": [...]}, each problem {"file", "line",
                                "message", "cause"}. Status 0 when every program would run,
                                2 when one would not
  list [--json]                 every export with its declaration
  declares                      the Type blocks and Declare statements for a program's module
  classes [--json] [FILE]       the library's control classes, or those of the control file
                                FILE (THREED.VBX), as the host read their records:
                                window class, styles, data size, flags, default property and
                                event, every property and event with its code or flags, type,
                                offset and value texts
  help                          this text

Options come before NAME and may not be abbreviated; "--" ends them. An option's value is the
next word or follows '=' (--clock=1993-09-13T10:00:00):
  --json    one JSON value per output: {"result": R, "out": {"name": V, ...}}
  --help    this text

The machine that call, batch, shot, run and check run on:
  --drive L=PATH[,label=TEXT][,remote][,capacity=BYTES]
                      drive L: is the host folder PATH, with a volume label of up to 11
                      characters, reported as a network drive, or full after BYTES bytes;
                      repeatable, one drive a letter; without any, C: is the current folder
  --dos-version M.N   the version MS-DOS reports (default 6.22; 3.3 means 3.30)
  --command-line TEXT the program's command tail, up to 126 characters (default empty)
  --equipment WORD    the BIOS equipment word, 0xHHHH or decimal (default 0x4241: one
                      printer, one serial port, two floppy drives)
  --floppy L=TYPE     floppy drive A or B: 360K, 720K, 1.2M, 1.44M or none (defaults A=1.44M,
                      B=1.2M); repeatable
  --clock TIME        the machine's local time starts at TIME, YYYY-MM-DDTHH:MM:SS, and runs on
                      (default: the real clock)
  --trace-dos         every int 21h call to standard error, one line each with the registers
                      in and out: int 21h AX=2A00 ... CF=0 -> AX=...
  --windows-version M.N
                      the version Windows reports (default 3.1, that is 3.10)
  --windows-mode MODE real, standard or enhanced (default enhanced, on a 386 with a
                      coprocessor)
  --windows-directory PATH
                      the Windows directory, up to 143 characters (default C:\WINDOWS)
  --system-directory PATH
                      the system directory, up to 143 characters (default C:\WINDOWS\SYSTEM)
  --program-file PATH the file name of the running host program, up to 253 characters
                      (default C:\VB\VB.EXE, the development environment)
  --free-memory BYTES the size of the global heap, which GetFreeSpace reports less what is
                      allocated (default 8388608)
  --locks KEYS        the lock keys toggled on at start, comma separated: CapsLock, NumLock,
                      ScrollLock, Insert (default none)
  --sound-held N      another program holds the sound device for the first N attempts to
                      open it (default 0)
  --form FILE         load the form file (Visual Basic's text form format) first; an argument
                      As Control or As Form is then the name of one of its controls, and the
                      events its controls raise are printed as they happen:
                      {"event": "Clock1_Alarm"}
  --design            the host reports design time (mode 1) instead of run time (mode 2)
  --stdin FILE        DOS's standard input (handle 0) reads the host file FILE (default: the
                      command's own standard input for call and run, nothing for batch, whose
                      calls come from there)

Arguments, one for every parameter in declaration order (a ByRef one gives the variable's
starting value); an argument may begin with '-':
  Integer, Long             decimal or hex: 42, -1, &H7FFF
  Single, Double, Currency  decimal: 2.5
  String                    the text; \xHH is any byte, \\ one backslash, and any other
                            backslash stands for itself: C:\DOS\FORMAT.COM
  array                     [1,2,3] makes an array and passes its first element
  As Any                    [1,2,3] an Integer array, 5 an Integer variable
  user-defined type         {} a zeroed record, or {Field=value,...}
Texts are typed in UTF-8 and reach the library in Windows-1252 (a \xHH byte as it stands);
plain output shows the library's texts in UTF-8 again, JSON one code point a byte. So are the
texts of --command-line, --windows-directory, --system-directory, --program-file and label=.

Batch lines are split into words as a shell splits them, so quote whatever holds spaces or
backslashes: PARSEFILESPEC 'C:\DOS\FORMAT.COM' {}. Blank lines and lines starting with '
are skipped. A line that fails prints {"error": "..."} and the batch goes on.
  :dim NAME AS TYPE [= VALUE]  a variable that lives for the whole batch; TYPE as in a Declare
                               (String * N included), NAME(N) AS TYPE for an array
  @NAME, @NAME(i)              as an argument: that very variable (or element), passed itself
  :print NAME                  the variable's value
With a form (pixels are in the control's client area; after every line the windows repaint):
  :key NAME                    press and release a key: A, 7, F1, CapsLock, NumLock,
                               ScrollLock, Insert, Delete, Enter, Backspace, Tab, Escape,
                               Space, Left, Right, Up, Down, Home, End, PageUp, PageDown,
                               Shift, Ctrl, Alt; with keys held down while it is pressed:
                               Shift+Left, Ctrl+C, Ctrl+Shift+Home
  :keydown NAME, :keyup NAME   press a key and hold it down; let it go
  :char CONTROL CODE           focus the control and send it WM_CHAR of the byte CODE
                               (0 to 255, decimal, 0xE9 or &HE9), which no key need type
  :type CONTROL TEXT           focus the control and type the text key by key
  :click CONTROL X Y           press and release the left button there
  :drag CONTROL X1 Y1 X2 Y2    press at X1 Y1, move to X2 Y2, release
  :set CONTROL.PROPERTY VALUE  assign a property as the program would (a text as it stands)
  :get CONTROL.PROPERTY        the property's value
  :wait MS                     let MS milliseconds of machine time pass, timers running, at
                               once (the clock runs at the real pace and is moved on)
  :shot FILE.png               write the screen as a PNG

Whatever the speaker plays is printed as it starts, in both modes: {"beep": 1} for a beep,
{"sound": {"voice": 1, "note": HERTZ, "ms": MILLISECONDS}} for a note, {"sound": "FILE"} for a
.WAV file that sndPlaySound or MCI plays ("" for one from memory).

Exit status: 0 on success (batch: when every line has been read), 2 on an error, which goes to
standard error as one line; run: 1 for an error the program did not trap. SIGINT or SIGTERM lets
the call at hand finish, then call and batch close every file and exit with 130; a second signal
ends them at once. A program run from a script stops at the first, unloads its forms and ends
with 0.
)";
}

}  // namespace cli
