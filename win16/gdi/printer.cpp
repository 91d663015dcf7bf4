#include "win16/gdi/printer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/pdf_writer.h"
#include "win16/machine.h"

namespace win16 {

namespace {

constexpr COLORREF kPaper = 0xFFFFFF;

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vudazo-printed-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder for the printed pages");
    return pattern;
}

// The printer's device context, drawing on the page from now on.
DeviceContext* PrinterContext(HDC dc) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr || context->kind != DeviceKind::Printer) return nullptr;
    return context;
}

}  // namespace

Framebuffer& Printer::Page() {
    if (!page_) {
        page_ = std::make_unique<Framebuffer>(Width(), Height());
        page_->Fill(page_->bounds(), kPaper);
        blankChanges_ = page_->changes();
    }
    return *page_;
}

std::optional<std::filesystem::path> Printer::folder() const {
    if (!folder_.empty()) return folder_;
    return made_;
}

std::filesystem::path Printer::NextFile(std::string_view stem, std::string_view extension, int& next) {
    if (folder_.empty() && !made_) made_ = FreshFolder();
    const std::filesystem::path into = folder_.empty() ? *made_ : folder_;
    while (true) {
        char number[16];
        std::snprintf(number, sizeof number, "-%04d.", next++);
        std::string name = std::string(stem) + number + std::string(extension);
        if (!std::filesystem::exists(into / name)) return into / name;
    }
}

std::filesystem::path Printer::PortFile(std::string_view port) {
    std::string stem(port);
    for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::filesystem::path file = NextFile(stem, "prn", nextPortFile_);
    for (const PrintedListener& listener : listeners_) listener(file);
    return file;
}

void Printer::EndPage() {
    if (!page_) return;
    const std::unique_ptr<Framebuffer> page = std::move(page_);
    // The paper is larger than what the printer reaches: the page lies within its margins.
    Framebuffer paper(kPaperWidthInches100 * kPrinterPixelsPerInch / 100,
                      kPaperHeightInches100 * kPrinterPixelsPerInch / 100);
    paper.Fill(paper.bounds(), kPaper);
    for (int y = 0; y < page->height(); ++y)
        for (int x = 0; x < page->width(); ++x) paper.Set(x + kPrinterMargin, y + kPrinterMargin, page->Pixel(x, y));
    const std::filesystem::path file = NextFile("page", "pdf", next_);
    WritePdfPage(file, paper, kPrinterPixelsPerInch);
    ++printed_;
    for (const PrintedListener& listener : listeners_) listener(file);
}

HDC CreatePrinterDC() { return Machine::Current().gdi().OpenPrinterContext(); }

INT16 StartDoc(HDC dc) { return PrinterContext(dc) != nullptr ? INT16{1} : INT16{-1}; }

INT16 StartPage(HDC dc) {
    DeviceContext* context = PrinterContext(dc);
    if (context == nullptr) return -1;
    context->surface = &Machine::Current().gdi().printer().Page();
    return 1;
}

INT16 EndPage(HDC dc) {
    DeviceContext* context = PrinterContext(dc);
    if (context == nullptr) return -1;
    Printer& printer = Machine::Current().gdi().printer();
    printer.EndPage();
    context->surface = &printer.NoPage();
    return 1;
}

INT16 EndDoc(HDC dc) { return EndPage(dc); }

}  // namespace win16
