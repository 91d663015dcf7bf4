// The printer: a device of 300 dots an inch on US-letter paper (8.5 by 11 inches) that prints all
// but a quarter inch at each edge. A document's pages are drawn like the screen and each is written
// when it ends as a PDF file of its own, page-0001.pdf on, in the configured folder (without one,
// a fresh folder made at the first page); the names already there are left alone.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "win16/gdi/framebuffer.h"
#include "win16/types.h"

namespace win16 {

constexpr int kPrinterPixelsPerInch = 300;
constexpr int kPaperWidthInches100 = 850;  // hundredths of an inch
constexpr int kPaperHeightInches100 = 1100;
constexpr int kPrinterMargin = 75;  // pixels, a quarter inch
constexpr INT16 DT_RASPRINTER = 2;

class Printer {
public:
    explicit Printer(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The printable area in pixels.
    static int Width() { return kPaperWidthInches100 * kPrinterPixelsPerInch / 100 - 2 * kPrinterMargin; }
    static int Height() { return kPaperHeightInches100 * kPrinterPixelsPerInch / 100 - 2 * kPrinterMargin; }

    // A page to draw on, white; made when drawing first needs it.
    Framebuffer& Page();
    bool PageStarted() const { return page_ != nullptr; }
    // Whether anything was drawn on the page started.
    bool PageTouched() const { return page_ != nullptr && page_->changes() != blankChanges_; }
    // What a printer device context draws on between pages: nothing that is kept.
    Framebuffer& NoPage() { return noPage_; }
    // Writes the page started, if any; throws std::runtime_error when it cannot.
    void EndPage();
    // The page started, thrown away unprinted.
    void DiscardPage() { page_.reset(); }

    // Told the path of each page as it is written.
    using PrintedListener = std::function<void(const std::filesystem::path& file)>;
    void AddListener(PrintedListener listener) { listeners_.push_back(std::move(listener)); }
    // Where the pages went: the configured folder, or the one made; none before a first page.
    std::optional<std::filesystem::path> folder() const;
    int pagesPrinted() const { return printed_; }

    // A file for what a program sends to a printer port as it stands (PRN, LPT1 to LPT3), beside
    // the pages: lpt1-0001.prn on. The listeners are told of it as it is made.
    std::filesystem::path PortFile(std::string_view port);

private:
    // The first name STEM-NNNN.EXTENSION not yet taken, from `next` on.
    std::filesystem::path NextFile(std::string_view stem, std::string_view extension, int& next);

    std::filesystem::path folder_;
    std::optional<std::filesystem::path> made_;
    std::unique_ptr<Framebuffer> page_;
    Framebuffer noPage_{1, 1};
    uint64_t blankChanges_ = 0;
    std::vector<PrintedListener> listeners_;
    int printed_ = 0;
    int next_ = 1;
    int nextPortFile_ = 1;
};

// A device context on the printer; `StartDoc`, `StartPage`, `EndPage` and `EndDoc` act as
// Windows 3.1's do (positive for success). What is drawn outside a page goes nowhere.
HDC CreatePrinterDC();
INT16 StartDoc(HDC dc);
INT16 StartPage(HDC dc);
INT16 EndPage(HDC dc);
INT16 EndDoc(HDC dc);

}  // namespace win16
