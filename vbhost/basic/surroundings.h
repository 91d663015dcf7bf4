// What a running program reaches beyond its own variables: the Debug window, message boxes and
// input boxes, the message loop, the speaker, and the forms and controls by name. The forms layer
// implements it; tests use a small fake. Errors are RuntimeErrors with Visual Basic's numbers
// (380 for a bad property value, 422 for a property a control lacks, ...).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vbapi/types.h"
#include "vbhost/basic/scalar.h"
#include "win16/types.h"

namespace vbhost::basic {

// A form ("Form1" and no control), a control on it ("Form1", "Text1"), an element of a control
// array (with its index), or one of the objects every program has (form "Screen", "Printer",
// "Clipboard", "App"). No form at all is Nothing. `instance` tells a form made with New from the
// form of that name (0).
struct ObjectName {
    std::string form;
    std::string control;
    std::optional<int16_t> index;
    int16_t instance = 0;
    bool operator==(const ObjectName&) const = default;
};

// What one Print statement writes, for a form or picture box to lay out: texts, the next print
// zone (a comma), a column (Tab) and blanks (Spc); `endsLine` unless it ended in ; or ,.
struct PrintPiece {
    enum class Kind : uint8_t { Text, NextZone, Column, Blanks };
    Kind kind = Kind::Text;
    std::string text;
    int16_t count = 0;  // the column of Tab, the blanks of Spc
};

struct PrintList {
    std::vector<PrintPiece> pieces;
    bool endsLine = true;
};

// One call of a graphics method, its values evaluated: coordinates in the object's scale, colours
// as RGB values, Circle's angles in radians. Where the program left a value out it is none.
struct GraphicsPoint {
    double x = 0;
    double y = 0;
    bool step = false;  // relative to CurrentX, CurrentY
};

struct GraphicsCall {
    enum class Method : uint8_t { Line, Circle, PSet, Scale };
    Method method = Method::Line;
    std::optional<GraphicsPoint> first;   // Line's start, Circle's centre, PSet's point, Scale's corner
    std::optional<GraphicsPoint> second;  // Line's end, Scale's other corner
    // Line and PSet: colour; Circle: radius, colour, start, end, aspect.
    std::vector<std::optional<double>> values;
    bool box = false;
    bool filled = false;
};

// How an assigned value turns into a property's type: as a typed value does (a text for a text, a
// number for a number, else error 13), or as a Variant's does (a number into its text, a text
// that reads as a number into that number, Empty into 0 or "").
enum class Conversion : uint8_t { Typed, Variant };

class Surroundings {
public:
    virtual ~Surroundings() = default;

    // Debug.Print: the characters, line ends as "\n".
    virtual void DebugOutput(std::string_view text) = 0;
    // MsgBox: the button pressed (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
    virtual int16_t MessageBox(std::string_view text, int16_t buttons, std::string_view title) = 0;
    // InputBox$: the text typed, or nothing when the box was cancelled.
    virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                                std::string_view initial) = 0;
    // DoEvents: lets the message loop run once; gives the number of forms loaded.
    virtual int16_t DoEvents() = 0;
    // Now and then while the program runs on without a break (a long loop): whoever shows the
    // machine may look at its window, and stop the program (Interpreter::RequestStop).
    virtual void Busy() {}
    virtual void Beep() = 0;
    // SendKeys: the keys as a person would press them, to the active form; with `wait`, they are
    // taken before it returns. Error 5 for a text that names no key.
    virtual void SendKeys(std::string_view keys, bool wait);

    // A member read in an expression: a property (with its indexes, as List1.List(i)) or a
    // method that gives a value. An empty name is the object's default property (Text1 = "x").
    virtual Scalar GetProperty(const ObjectName& object, std::string_view name, std::span<const Scalar> indexes) = 0;
    // `conversion`: how the value turns into the property's type.
    virtual void SetProperty(const ObjectName& object, std::string_view name, std::span<const Scalar> indexes,
                             const Scalar& value, Conversion conversion) = 0;
    // A method called as a statement: Form1.Show, List1.AddItem "x", 2, Text1.Move 0, 0.
    virtual void CallMethod(const ObjectName& object, std::string_view name, std::span<const Scalar> arguments) = 0;
    virtual void Print(const ObjectName& object, const PrintList& list) = 0;
    // Line, Circle, PSet and Scale on a form, picture box or the printer; 421 where there is none.
    virtual void Draw(const ObjectName& object, const GraphicsCall& call);
    // LoadPicture: the handle of the picture a file's bytes hold (481 for bytes that are none).
    // SavePicture: the bytes of a file of the picture behind a Picture or Image value.
    virtual int16_t LoadPicture(std::string_view bytes);
    virtual std::string PictureFile(int16_t picture);
    virtual void Load(const ObjectName& object) = 0;
    virtual void Unload(const ObjectName& object) = 0;
    // The ControlHandle a declared export receives for a parameter As Control or As Form.
    virtual vbapi::ControlHandle HandleOf(const ObjectName& object) = 0;

    // Forms and controls as values: the loaded forms as the Forms collection counts them (from
    // 0), a form's controls as its Controls collection does, the active form (Screen.ActiveForm,
    // or an MDI form's active child when `mdiForm` names one) and a form's or the screen's (`form`
    // empty) active control, Nothing when there is none;
    // and the class TypeOf tests ("TextBox", "Clock", "Form" for a form). Error 9 for an index
    // beyond them.
    virtual int16_t FormCount();
    virtual ObjectName FormAt(int16_t index);
    virtual int16_t ControlCount(const ObjectName& form);
    virtual ObjectName ControlAt(const ObjectName& form, int16_t index);
    virtual ObjectName ActiveForm(const ObjectName& mdiForm);
    virtual ObjectName ActiveControl(const ObjectName& form);
    virtual std::string ClassOf(const ObjectName& object);
    // The control behind a ControlHandle an event hands its program (DragDrop's Source).
    virtual ObjectName ObjectOf(vbapi::ControlHandle handle);
};

}  // namespace vbhost::basic
