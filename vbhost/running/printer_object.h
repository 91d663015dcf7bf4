// The Printer object: a drawing surface on the printer's pages with its own font and drawing
// settings, as a form has. A document starts with the first output and each page with the first
// output after NewPage; EndDoc ends it (no blank page after a NewPage), KillDoc throws the page
// away, and the end of the program ends a document still open. Width and Height are the paper's
// in twips, ScaleWidth and ScaleHeight what the printer reaches.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/running/drawing_surface.h"
#include "win16/gdi/printer.h"

namespace vbhost {

class PrinterObject : public DrawingSurface {
public:
    PrinterObject() = default;
    ~PrinterObject() override;
    PrinterObject(const PrinterObject&) = delete;
    PrinterObject& operator=(const PrinterObject&) = delete;

    // Errors are RuntimeErrors: 422 for a property it lacks, 383 for one only it sets.
    basic::Scalar Property(std::string_view name);
    void SetProperty(std::string_view name, const basic::Scalar& value);
    // NewPage, EndDoc, KillDoc; 421 for any other.
    void Call(std::string_view name, std::span<const basic::Scalar> arguments);
    // PrintForm: the form's window at its size on the paper, a document of its own.
    void PrintWindow(win16::HWND window);

    DrawingSettings Settings() const override { return settings_; }
    ScalePlacement Placement() const override;
    void SetScale(const Scale* scale) override;
    float& CurrentX() override { return currentX_; }
    float& CurrentY() override { return currentY_; }
    win16::LOGFONT Font() const override;
    win16::HDC Begin() override;
    void End(win16::HDC dc) override;
    void Clear() override {}

private:
    void StartPage();
    void EndDoc();

    DrawingSettings settings_;
    int16_t scaleMode_ = 1;
    Scale scale_ = DeviceScale(1, win16::Printer::Width(), win16::Printer::Height(), win16::kPrinterPixelsPerInch);
    float currentX_ = 0;
    float currentY_ = 0;
    std::string fontName_ = "Arial";
    float fontSize_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethru_ = false;
    int16_t page_ = 1;
    win16::HDC dc_ = 0;
    bool pageStarted_ = false;
    win16::HFONT font_ = 0;
    win16::HGDIOBJ previousFont_ = 0;
};

}  // namespace vbhost
