// What a running program reaches beyond its own variables, over the host's forms: its forms and
// controls by name (a form is loaded the first time it is named), their properties and methods,
// Print on forms and picture boxes, the Debug window, MsgBox and InputBox$ through the dialogs,
// and DoEvents over the machine's message loop.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "vbhost/basic/surroundings.h"
#include "vbhost/running/app_object.h"
#include "vbhost/running/drawing_surface.h"
#include "vbhost/running/printer_object.h"
#include "vbhost/running/program_dialogs.h"
#include "vbhost/running/program_forms.h"

namespace vbhost {

class ProgramSurroundings : public basic::Surroundings {
public:
    using Output = std::function<void(std::string_view text)>;

    ProgramSurroundings(Forms& forms, ProgramForms& programForms, const ProgramText& program, ProgramDialogs& dialogs,
                        Output debugOutput);

    // True once the program has ended or been told to stop: a modal form stops waiting.
    void SetOver(std::function<bool()> over) { over_ = std::move(over); }
    // What DoEvents and a long loop give a turn to: whoever shows the machine (its window's
    // input, a time limit).
    void SetLookOutside(std::function<void()> look) { lookOutside_ = std::move(look); }

    void DebugOutput(std::string_view text) override { debugOutput_(text); }
    int16_t MessageBox(std::string_view text, int16_t buttons, std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view initial) override;
    int16_t DoEvents() override;
    void Busy() override;
    void Beep() override;
    void SendKeys(std::string_view keys, bool wait) override;
    basic::Scalar GetProperty(const basic::ObjectName& object, std::string_view name,
                              std::span<const basic::Scalar> indexes) override;
    void SetProperty(const basic::ObjectName& object, std::string_view name, std::span<const basic::Scalar> indexes,
                     const basic::Scalar& value, basic::Conversion conversion) override;
    void CallMethod(const basic::ObjectName& object, std::string_view name,
                    std::span<const basic::Scalar> arguments) override;
    void Print(const basic::ObjectName& object, const basic::PrintList& list) override;
    void Draw(const basic::ObjectName& object, const basic::GraphicsCall& call) override;
    int16_t LoadPicture(std::string_view bytes) override;
    std::string PictureFile(int16_t picture) override;
    void Load(const basic::ObjectName& object) override;
    void Unload(const basic::ObjectName& object) override;
    vbapi::ControlHandle HandleOf(const basic::ObjectName& object) override;
    // object_collections.cpp
    int16_t FormCount() override;
    basic::ObjectName FormAt(int16_t index) override;
    int16_t ControlCount(const basic::ObjectName& form) override;
    basic::ObjectName ControlAt(const basic::ObjectName& form, int16_t index) override;
    basic::ObjectName ActiveForm(const basic::ObjectName& mdiForm) override;
    basic::ObjectName ObjectOf(vbapi::ControlHandle handle) override;
    basic::ObjectName ActiveControl(const basic::ObjectName& form) override;
    std::string ClassOf(const basic::ObjectName& object) override;

private:
    Control& ControlOf(const basic::ObjectName& object);
    void PopupMenu(Control& form, std::span<const basic::Scalar> arguments);
    static bool IsPrinter(const basic::ObjectName& object);
    basic::Scalar PrinterProperty(std::string_view name, std::span<const basic::Scalar> indexes);
    // Error 421 for an object that draws nothing.
    DrawingSurface& SurfaceFor(const basic::ObjectName& object);
    std::string_view TitleOr(std::string_view title) const;

    Forms& forms_;
    ProgramForms& programForms_;
    AppObject app_;
    ProgramDialogs& dialogs_;
    Output debugOutput_;
    std::unique_ptr<DrawingSurface> surface_;  // the last method's
    PrinterObject printer_;
    std::function<bool()> over_ = [] { return false; };
    std::function<void()> lookOutside_ = [] {};
};

}  // namespace vbhost
