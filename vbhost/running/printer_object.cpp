#include "vbhost/running/printer_object.h"

#include <cmath>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/source_text.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/raster_operations.h"
#include "win16/machine.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using basic::Scalar;

constexpr int32_t kTwipsPerInch = 1440;
constexpr int kScreenPixelsPerInch = 96;

[[noreturn]] void Refuse(int16_t number) { basic::Raise(number); }

int16_t Whole(const Scalar& value, int16_t lowest, int16_t highest) {
    const int16_t number = basic::ToInteger(value);
    if (number < lowest || number > highest) Refuse(380);
    return number;
}

}  // namespace

PrinterObject::~PrinterObject() {
    try {
        EndDoc();
    } catch (const std::exception&) {
        // A page that cannot be written at the end is lost, as a printer that is switched off.
    }
}

ScalePlacement PrinterObject::Placement() const { return {scale_, win16::Printer::Width(), win16::Printer::Height()}; }

void PrinterObject::SetScale(const Scale* scale) {
    scaleMode_ = scale != nullptr ? kUserScale : kTwipScale;
    scale_ = scale != nullptr ? *scale
                              : DeviceScale(kTwipScale, win16::Printer::Width(), win16::Printer::Height(),
                                            win16::kPrinterPixelsPerInch);
}

win16::LOGFONT PrinterObject::Font() const {
    win16::LOGFONT logical;
    logical.lfHeight = static_cast<win16::INT16>(-std::lround(fontSize_ * win16::kPrinterPixelsPerInch / 72));
    logical.lfWeight = bold_ ? win16::FW_BOLD : win16::FW_NORMAL;
    logical.lfItalic = italic_ ? 1 : 0;
    logical.lfUnderline = underline_ ? 1 : 0;
    logical.lfStrikeOut = strikethru_ ? 1 : 0;
    logical.lfFaceName = win16::FaceName(fontName_);
    return logical;
}

void PrinterObject::StartPage() {
    if (dc_ == 0) {
        dc_ = win16::CreatePrinterDC();
        win16::StartDoc(dc_);
    }
    if (!pageStarted_) {
        win16::StartPage(dc_);
        pageStarted_ = true;
    }
}

win16::HDC PrinterObject::Begin() {
    StartPage();
    font_ = win16::CreateFontIndirect(Font());
    previousFont_ = win16::SelectObject(dc_, font_);
    return dc_;
}

void PrinterObject::End(win16::HDC dc) {
    win16::SelectObject(dc, previousFont_);
    win16::DeleteObject(font_);
    font_ = 0;
}

void PrinterObject::EndDoc() {
    if (dc_ == 0) return;
    const win16::HDC dc = dc_;
    dc_ = 0;
    pageStarted_ = false;
    page_ = 1;
    currentX_ = currentY_ = 0;
    // A page that only measured text is no page.
    win16::Printer& printer = win16::Machine::Current().gdi().printer();
    if (printer.PageTouched()) win16::EndPage(dc);
    else printer.DiscardPage();
    win16::EndDoc(dc);
    win16::DeleteDC(dc);
}

void PrinterObject::Call(std::string_view name, std::span<const Scalar> arguments) {
    if (!arguments.empty()) Refuse(basic::ErrorNumber::kWrongNumberOfArguments);
    if (SameName(name, "NewPage")) {
        StartPage();
        win16::EndPage(dc_);
        pageStarted_ = false;
        ++page_;
        currentX_ = currentY_ = 0;
    } else if (SameName(name, "EndDoc")) {
        EndDoc();
    } else if (SameName(name, "KillDoc")) {
        if (dc_ != 0) win16::Machine::Current().gdi().printer().DiscardPage();
        pageStarted_ = false;
        EndDoc();
    } else {
        Refuse(basic::ErrorNumber::kMethodNotApplicable);
    }
}

void PrinterObject::PrintWindow(win16::HWND window) {
    win16::UpdateWindow(window);
    const win16::RECT place = win16::GetWindowRect(window);
    const int scale = win16::kPrinterPixelsPerInch / kScreenPixelsPerInch;
    win16::HDC screen = win16::GetWindowDC(window);
    win16::HDC printer = win16::CreatePrinterDC();
    win16::StartDoc(printer);
    win16::StartPage(printer);
    const auto width = static_cast<win16::INT16>(place.right - place.left);
    const auto height = static_cast<win16::INT16>(place.bottom - place.top);
    win16::StretchBlt(printer, 0, 0, static_cast<win16::INT16>(width * scale),
                      static_cast<win16::INT16>(height * scale), screen, 0, 0, width, height, win16::SRCCOPY);
    win16::EndPage(printer);
    win16::EndDoc(printer);
    win16::DeleteDC(printer);
    win16::ReleaseDC(window, screen);
}

Scalar PrinterObject::Property(std::string_view name) {
    auto is = [&](std::string_view wanted) { return SameName(name, wanted); };
    if (is("Width")) return static_cast<int32_t>(win16::kPaperWidthInches100 * kTwipsPerInch / 100);
    if (is("Height")) return static_cast<int32_t>(win16::kPaperHeightInches100 * kTwipsPerInch / 100);
    if (is("ScaleWidth")) return static_cast<float>(scale_.width);
    if (is("ScaleHeight")) return static_cast<float>(scale_.height);
    if (is("ScaleLeft")) return static_cast<float>(scale_.left);
    if (is("ScaleTop")) return static_cast<float>(scale_.top);
    if (is("ScaleMode")) return scaleMode_;
    if (is("CurrentX")) return currentX_;
    if (is("CurrentY")) return currentY_;
    if (is("Page")) return page_;
    if (is("hDC")) {
        StartPage();
        return static_cast<int16_t>(dc_);
    }
    if (is("TwipsPerPixelX") || is("TwipsPerPixelY"))
        return static_cast<float>(static_cast<double>(kTwipsPerInch) / win16::kPrinterPixelsPerInch);
    if (is("FontName")) return fontName_;
    if (is("FontSize")) return fontSize_;
    if (is("FontBold")) return static_cast<int16_t>(bold_ ? -1 : 0);
    if (is("FontItalic")) return static_cast<int16_t>(italic_ ? -1 : 0);
    if (is("FontUnderline")) return static_cast<int16_t>(underline_ ? -1 : 0);
    if (is("FontStrikethru")) return static_cast<int16_t>(strikethru_ ? -1 : 0);
    if (is("FontTransparent")) return static_cast<int16_t>(settings_.fontTransparent ? -1 : 0);
    if (is("ForeColor")) return static_cast<int32_t>(settings_.foreColor);
    if (is("FillColor")) return static_cast<int32_t>(settings_.fillColor);
    if (is("FillStyle")) return settings_.fillStyle;
    if (is("DrawWidth")) return settings_.drawWidth;
    if (is("DrawStyle")) return settings_.drawStyle;
    if (is("DrawMode")) return settings_.drawMode;
    Refuse(basic::ErrorNumber::kPropertyNotFound);
}

void PrinterObject::SetProperty(std::string_view name, const Scalar& value) {
    auto is = [&](std::string_view wanted) { return SameName(name, wanted); };
    auto flag = [&] { return basic::ToInteger(value) != 0; };
    auto userScale = [&](double Scale::*field) {
        scale_.*field = basic::ToDouble(value);
        scaleMode_ = kUserScale;
    };
    if (is("ScaleMode")) {
        scaleMode_ = Whole(value, 0, 7);
        if (scaleMode_ != kUserScale)
            scale_ = DeviceScale(scaleMode_, win16::Printer::Width(), win16::Printer::Height(),
                                 win16::kPrinterPixelsPerInch);
    } else if (is("ScaleLeft")) userScale(&Scale::left);
    else if (is("ScaleTop")) userScale(&Scale::top);
    else if (is("ScaleWidth")) userScale(&Scale::width);
    else if (is("ScaleHeight")) userScale(&Scale::height);
    else if (is("CurrentX")) currentX_ = basic::ToSingle(value);
    else if (is("CurrentY")) currentY_ = basic::ToSingle(value);
    else if (is("FontName")) fontName_ = basic::ToText(value);
    else if (is("FontSize")) fontSize_ = std::max(1.0F, basic::ToSingle(value));
    else if (is("FontBold")) bold_ = flag();
    else if (is("FontItalic")) italic_ = flag();
    else if (is("FontUnderline")) underline_ = flag();
    else if (is("FontStrikethru")) strikethru_ = flag();
    else if (is("FontTransparent")) settings_.fontTransparent = flag();
    else if (is("ForeColor")) settings_.foreColor = static_cast<win16::COLORREF>(basic::ToLong(value)) & 0xFFFFFF;
    else if (is("FillColor")) settings_.fillColor = static_cast<win16::COLORREF>(basic::ToLong(value)) & 0xFFFFFF;
    else if (is("FillStyle")) settings_.fillStyle = Whole(value, 0, 7);
    else if (is("DrawWidth")) settings_.drawWidth = Whole(value, 1, 32767);
    else if (is("DrawStyle")) settings_.drawStyle = Whole(value, 0, 6);
    else if (is("DrawMode")) settings_.drawMode = Whole(value, 1, 16);
    else if (is("Width") || is("Height") || is("Page") || is("hDC") || is("TwipsPerPixelX") || is("TwipsPerPixelY"))
        Refuse(basic::ErrorNumber::kPropertyIsReadOnly);
    else Refuse(basic::ErrorNumber::kPropertyNotFound);
}

}  // namespace vbhost
