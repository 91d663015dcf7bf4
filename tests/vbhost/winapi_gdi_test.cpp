// GDI called from programs through Declare: drawing into a bitmap in memory, reading it back,
// copying it with BitBlt, flood fills, and a file spooled to the printer's port.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/temporary_folder.h"
#include "tests/vbhost/basic_fixture.h"

namespace {

constexpr const char* kGdi = R"(Declare Function CreateCompatibleDC% Lib "GDI" (ByVal hDC%)
Declare Function CreateCompatibleBitmap% Lib "GDI" (ByVal hDC%, ByVal nWidth%, ByVal nHeight%)
Declare Function DeleteDC% Lib "GDI" (ByVal hDC%)
Declare Function SelectObject% Lib "GDI" (ByVal hDC%, ByVal hObject%)
Declare Function DeleteObject% Lib "GDI" (ByVal hObject%)
Declare Function CreateSolidBrush% Lib "GDI" (ByVal crColor&)
Declare Function CreatePen% Lib "GDI" (ByVal nPenStyle%, ByVal nWidth%, ByVal crColor&)
Declare Function GetStockObject% Lib "GDI" (ByVal nIndex%)
Declare Function Rectangle% Lib "GDI" (ByVal hDC%, ByVal X1%, ByVal Y1%, ByVal X2%, ByVal Y2%)
Declare Function PatBlt% Lib "GDI" (ByVal hDC%, ByVal X%, ByVal Y%, ByVal nWidth%, ByVal nHeight%, ByVal dwRop&)
Declare Function BitBlt% Lib "Gdi" (ByVal destDC%, ByVal X%, ByVal Y%, ByVal W%, ByVal h%, ByVal srcDC%, ByVal xSrc%, ByVal ySrc%, ByVal RasterOp&)
Declare Function SetPixel& Lib "GDI" (ByVal hDC%, ByVal X%, ByVal Y%, ByVal crColor&)
Declare Function GetPixel& Lib "GDI" (ByVal hDC%, ByVal X%, ByVal Y%)
Declare Function ExtFloodFill% Lib "GDI" (ByVal hDC%, ByVal X%, ByVal Y%, ByVal crColor&, ByVal wFillType%)
Declare Function GetNearestColor& Lib "GDI" (ByVal hDC%, ByVal crColor&)
Declare Function GetDC Lib "User" (ByVal hWnd%) As Integer
Declare Function SpoolFile Lib "GDI" (ByVal lpszPrinter As String, ByVal lpszPort As String, ByVal lpszJob As String, ByVal lpszFile As String) As Integer
)";

// Made before the machine, which prints into it.
struct PrinterFolder {
    TemporaryFolder printer;
};

class GdiCalls : protected PrinterFolder, public BasicFixture {
protected:
    GdiCalls() : BasicFixture([this](win16::MachineConfiguration& c) { c.gdi.printerFolder = printer.path(); }) {}
    std::string Run(const std::string& body) {
        return RunModule(std::string(kGdi) + "Sub Main ()\n" + body + "\nEnd Sub\n");
    }
};

TEST_F(GdiCalls, DrawIntoABitmapInMemoryFillItAndCopyIt) {
    EXPECT_EQ(Run(R"(s% = GetDC(0)
m% = CreateCompatibleDC(s%)
b% = SelectObject(m%, CreateCompatibleBitmap(s%, 40, 30))
x% = PatBlt(m%, 0, 0, 40, 30, &HFF0062)
x% = SelectObject(m%, CreatePen(0, 1, 0))
x% = SelectObject(m%, GetStockObject(5))
Debug.Print Rectangle(m%, 5, 5, 20, 15); Hex$(GetPixel(m%, 5, 5)); " "; Hex$(GetPixel(m%, 10, 10))
x% = SelectObject(m%, CreateSolidBrush(&HFF&))
Debug.Print ExtFloodFill(m%, 10, 10, 0, 0); Hex$(GetPixel(m%, 10, 10)); " "; Hex$(GetPixel(m%, 5, 5)); " "; Hex$(GetPixel(m%, 30, 10))
Debug.Print ExtFloodFill(m%, 30, 20, &HFFFFFF, 1); Hex$(GetPixel(m%, 39, 29)); " "; Hex$(GetPixel(m%, 10, 10)); ExtFloodFill(m%, 5, 5, 0, 0)
c% = CreateCompatibleDC(m%)
x% = SelectObject(c%, CreateCompatibleBitmap(s%, 40, 30))
Debug.Print BitBlt(c%, 0, 0, 40, 30, m%, 0, 0, &HCC0020); Hex$(GetPixel(c%, 10, 10)); " "; Hex$(GetNearestColor(c%, &H2000FF00))
x% = DeleteDC(c%)
x% = DeleteDC(m%))"),
              " 1 0 FFFFFF\n 1 FF 0 FFFFFF\n 1 FF FF 0 \n 1 FF FF00\n");
}

TEST_F(GdiCalls, AFileSpooledToThePrintersPortLandsBesideItsPagesAsItStands) {
    WriteHostFile("REPORT.PRN", "\x1b@Totals\r\n\f");
    EXPECT_EQ(Run("Debug.Print SpoolFile(\"Printer\", \"LPT1:\", \"Report\", \"C:\\REPORT.PRN\"); "
                  "SpoolFile(\"Printer\", \"LPT1:\", \"Report\", \"C:\\NONE.PRN\")"),
              " 1 -1 \n");
    std::ifstream spooled(printer.path() / "lpt1-0001.prn", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(spooled)), {}), "\x1b@Totals\r\n\f");
}

}  // namespace
