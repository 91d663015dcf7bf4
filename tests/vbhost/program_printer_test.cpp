// The Printer object and PrintForm on paper: each page a PDF file in the printer's folder (here
// the C: drive's), rendered back with poppler's pdftoppm and looked at pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/vbhost/program_fixture.h"
#include "win16/user/message_queue.h"

namespace {

constexpr int kDotsPerInch = 100;  // of the pages rendered back
constexpr int kMargin = kDotsPerInch / 4;

// A page rendered back in grey, one byte a pixel, 0 black.
struct RenderedPage {
    int width = 0;
    int height = 0;
    std::string grey;

    int At(int x, int y) const { return static_cast<unsigned char>(grey[static_cast<size_t>(y * width + x)]); }
    // How many pixels of the rectangle are darker than mid grey.
    int Dark(int left, int top, int right, int bottom) const {
        int dark = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) dark += At(x, y) < 128 ? 1 : 0;
        return dark;
    }
};

class PrinterTest : public ProgramFixture {
protected:
    PrinterTest()
        : ProgramFixture([](win16::MachineConfiguration& c) { c.gdi.printerFolder = c.dos.drives.front().folder; }) {}

    void RunModule(const std::string& code) {
        Write("PRINT.BAS", "Sub Main ()\n" + code + "\nEnd Sub\n");
        Start("PRINT.BAS");
        program.reset();  // the end of the program ends a document still open
    }
    RenderedPage Render(const std::string& file) {
        const std::string prefix = HostPath("rendered").string();
        const std::string command = "pdftoppm -r " + std::to_string(kDotsPerInch) + " -gray -singlefile '" +
                                    HostPath(file).string() + "' '" + prefix + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(prefix + ".pgm", std::ios::binary);
        std::string magic;
        int highest = 0;
        RenderedPage page;
        in >> magic >> page.width >> page.height >> highest;
        in.get();
        page.grey.assign(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(magic, "P5");
        EXPECT_EQ(page.grey.size(), static_cast<size_t>(page.width * page.height));
        return page;
    }
};

TEST_F(PrinterTest, ATwoPageJobPrintsItsTextAndLinesOnUsLetterPages) {
    RunModule(
        "Printer.FontSize = 24\nPrinter.Print \"Page one\"\nPrinter.DrawWidth = 9\n"
        "Printer.Line (1440, 2880)-(7200, 2880)\nPrinter.NewPage\nPrinter.FontBold = -1\n"
        "Printer.CurrentX = 1440: Printer.CurrentY = 1440\nPrinter.Print \"Page\"; Printer.Page\n"
        "Printer.DrawWidth = 9\nPrinter.Line (0, 0)-(Printer.ScaleWidth, Printer.ScaleHeight), , B\nPrinter.EndDoc\n"
        "Debug.Print Printer.Width; Printer.Height; Printer.ScaleWidth; Printer.ScaleHeight; Printer.Page");
    EXPECT_EQ(debug, " 12240  15840  11520  15120  1 \n");
    EXPECT_FALSE(std::filesystem::exists(HostPath("page-0003.pdf"))) << "no blank page after the last";

    const RenderedPage first = Render("page-0001.pdf");
    EXPECT_EQ(first.width, 850);
    EXPECT_EQ(first.height, 1100);
    EXPECT_GT(first.Dark(kMargin, kMargin, kMargin + 200, kMargin + 40), 100) << "the text at the top left";
    EXPECT_LT(first.At(kMargin + 300, kMargin + 200 + 1), 128) << "the line two inches down";
    EXPECT_EQ(first.Dark(kMargin + 300, kMargin + 210, kMargin + 400, kMargin + 400), 0);
    EXPECT_EQ(first.Dark(0, 0, first.width, kMargin - 2), 0) << "nothing in the margin";

    const RenderedPage second = Render("page-0002.pdf");
    EXPECT_GT(second.Dark(kMargin + 100, kMargin + 100, kMargin + 300, kMargin + 140), 50) << "'Page 2'";
    EXPECT_LT(second.At(kMargin + 400, kMargin), 128) << "the box along the printable edge";
    EXPECT_LT(second.At(kMargin, kMargin + 500), 128);
    EXPECT_LT(second.At(first.width - kMargin - 1, kMargin + 500), 200) << "half the pen lies beyond the reach";
}

TEST_F(PrinterTest, PrintFormPrintsTheFormAtItsSizeOnThePaper) {
    Write("FORM1.FRM",
          "VERSION 2.00\nBegin Form Form1\n   Width = 2880\n   Height = 2880\n   BackColor = &H00000000&\nEnd\n"
          "Sub Form_Load ()\nShow\nPrintForm\nEnd\nEnd Sub\n");
    Start("FORM1.FRM");
    win16::DispatchWaitingMessages();
    program.reset();
    const RenderedPage page = Render("page-0001.pdf");
    // Two inches square, less its frame.
    EXPECT_LT(page.At(kMargin + 100, kMargin + 100), 128);
    EXPECT_GT(page.At(kMargin + 220, kMargin + 100), 128);
}

}  // namespace
