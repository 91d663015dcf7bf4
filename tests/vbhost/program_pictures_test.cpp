// Pictures a program loads, draws and saves: BMP files of each depth and encoding, an icon and a
// metafile made here byte by byte, shown in a picture box that takes their size; SavePicture's
// file read back the same.
#include <gtest/gtest.h>

#include "tests/vbhost/program_fixture.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/message_queue.h"
#include "win16/user/system_facts.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace {

using Bytes = std::string;

void Put16(Bytes& bytes, int value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(Bytes& bytes, uint32_t value) {
    Put16(bytes, static_cast<int>(value & 0xFFFF));
    Put16(bytes, static_cast<int>(value >> 16));
}

// Colours as RGB values (red low), as the screen keeps them.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;
const std::vector<uint32_t> kPalette{kBlack, kRed, kGreen, kBlue, kWhite};
// Four by two: the top row red, green, blue, white; the bottom black, white, red, blue.
const std::vector<int> kIndexes{1, 2, 3, 4, 0, 4, 1, 3};
const std::vector<uint32_t> kPixels{kRed, kGreen, kBlue, kWhite, kBlack, kWhite, kRed, kBlue};

// An info header and colour table for a DIB of 4 by `height` pixels.
Bytes InfoHeader(int bits, int height, uint32_t compression, size_t colours, uint32_t imageSize) {
    Bytes header;
    Put32(header, 40);
    Put32(header, 4);
    Put32(header, static_cast<uint32_t>(height));
    Put16(header, 1);
    Put16(header, bits);
    Put32(header, compression);
    Put32(header, imageSize);
    Put32(header, 0);
    Put32(header, 0);
    Put32(header, static_cast<uint32_t>(colours));
    Put32(header, 0);
    for (size_t i = 0; i < colours; ++i) {
        const uint32_t colour = i < kPalette.size() ? kPalette[i] : 0;
        header.push_back(static_cast<char>((colour >> 16) & 0xFF));
        header.push_back(static_cast<char>((colour >> 8) & 0xFF));
        header.push_back(static_cast<char>(colour & 0xFF));
        header.push_back(0);
    }
    return header;
}

// The rows of the picture from the bottom, each padded to four bytes.
Bytes Rows(int bits, const std::vector<int>& indexes, const std::vector<uint32_t>& pixels) {
    Bytes rows;
    for (int y = 1; y >= 0; --y) {
        Bytes row;
        if (bits == 24) {
            for (int x = 0; x < 4; ++x) {
                const uint32_t colour = pixels[static_cast<size_t>(y * 4 + x)];
                row += {static_cast<char>((colour >> 16) & 0xFF), static_cast<char>((colour >> 8) & 0xFF),
                        static_cast<char>(colour & 0xFF)};
            }
        } else {
            int accumulated = 0, filled = 0;
            for (int x = 0; x < 4; ++x) {
                accumulated = (accumulated << bits) | indexes[static_cast<size_t>(y * 4 + x)];
                filled += bits;
                if (filled == 8) {
                    row.push_back(static_cast<char>(accumulated));
                    accumulated = filled = 0;
                }
            }
            if (filled > 0) row.push_back(static_cast<char>(accumulated << (8 - filled)));
        }
        while (row.size() % 4 != 0) row.push_back(0);
        rows += row;
    }
    return rows;
}

Bytes BmpFile(const Bytes& dib, size_t headerSize) {
    Bytes file = "BM";
    Put32(file, static_cast<uint32_t>(14 + dib.size()));
    Put32(file, 0);
    Put32(file, static_cast<uint32_t>(14 + headerSize));
    return file + dib;
}

Bytes Bmp(int bits) {
    const size_t colours = bits == 24 ? 0 : size_t{1} << bits;
    const Bytes header = InfoHeader(bits, 2, 0, colours, 0);
    const std::vector<int> indexes =
        bits == 1 ? std::vector<int>{1, 0, 1, 0, 0, 1, 1, 0} : kIndexes;  // 1 bit: red and black
    return BmpFile(header + Rows(bits, indexes, kPixels), header.size());
}

// The same picture run-length encoded: rows from the bottom, each ending with 0 0, then 0 1.
Bytes RleBmp(bool nibbles) {
    const Bytes header = InfoHeader(nibbles ? 4 : 8, 2, nibbles ? 2 : 1, nibbles ? 16 : 256, 0);
    Bytes runs;
    if (nibbles) {
        runs += {'\x01', '\x00', '\x01', '\x44', '\x02', '\x13'};                  // black; white; red, blue
        runs += {'\x00', '\x00', '\x00', '\x04', '\x12', '\x34', '\x00', '\x01'};  // literal 1 2 3 4
    } else {
        runs += {'\x01', '\x00', '\x01', '\x04', '\x01', '\x01', '\x01', '\x03'};
        runs += {'\x00', '\x00', '\x00', '\x04', '\x01', '\x02', '\x03', '\x04', '\x00', '\x01'};
    }
    return BmpFile(header + runs, header.size());
}

// A 4 by 2 icon of 16 colours whose top left pixel shows what lies below.
Bytes Icon() {
    const Bytes header = InfoHeader(4, 4, 0, 16, 0);
    const Bytes colours = Rows(4, {0, 2, 3, 4, 0, 4, 1, 3}, {});
    const Bytes mask{'\x00', '\x00', '\x00', '\x00', '\x80', '\x00', '\x00', '\x00'};  // bottom row first
    const Bytes image = header + colours + mask;
    Bytes file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, 1);
    file += {'\x04', '\x02', '\x10', '\x00'};
    Put16(file, 1);
    Put16(file, 4);
    Put32(file, static_cast<uint32_t>(image.size()));
    Put32(file, 22);
    return file + image;
}

void Record(Bytes& records, int function, const std::vector<int>& words) {
    Put32(records, static_cast<uint32_t>(3 + words.size()));
    Put16(records, function);
    for (int word : words) Put16(records, word);
}

// A placeable metafile 40 by 20 pixels in size (100 by 50 units, 240 to the inch) that fills
// its window with a red rectangle.
Bytes Metafile() {
    Bytes records;
    Record(records, 0x020B, {0, 0});                  // SetWindowOrg
    Record(records, 0x020C, {50, 100});               // SetWindowExt
    Record(records, 0x02FC, {0, 0x00FF, 0x0000, 0});  // CreateBrushIndirect: solid red
    Record(records, 0x012D, {0});                     // SelectObject
    Record(records, 0x041B, {50, 100, 0, 0});         // Rectangle
    Record(records, 0x0000, {});
    Bytes file;
    Put32(file, 0x9AC6CDD7);
    Put16(file, 0);
    for (int value : {0, 0, 100, 50, 240}) Put16(file, value);
    Put32(file, 0);
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, 9);
    Put16(file, 0x300);
    Put32(file, static_cast<uint32_t>(9 + records.size() / 2));
    Put16(file, 1);
    Put32(file, 8);
    Put16(file, 0);
    return file + records;
}

class PicturesTest : public ProgramFixture {
protected:
    void StartWith(const std::string& code) {
        Write(
            "SHOW.FRM",
            "VERSION 2.00\nBegin Form Show\n   Width = 6000\n   Height = 4500\n   BackColor = &H00C0C0C0&\n"
            "   Begin PictureBox Picture1\n      AutoSize = -1\n      BorderStyle = 0\n      BackColor = &H00C0C0C0&\n"
            "   End\nEnd\nSub Form_Click ()\n" +
                code + "\nEnd Sub\n");
        Start("SHOW.FRM");
        Click("Show", 300, 200);
        win16::DispatchWaitingMessages();
    }
    uint32_t At(int x, int y) {
        const win16::POINT screen = win16::ClientToScreen(Control("Picture1").window,
                                                          {static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
        return machine.gdi().Pixel(screen.x, screen.y);
    }
    std::vector<uint32_t> Shown() {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
};

TEST_F(PicturesTest, BitmapsOfEachDepthAndEncodingShowTheirPixels) {
    const std::vector<uint32_t> twoColours{kRed, kBlack, kRed, kBlack, kBlack, kRed, kRed, kBlack};
    const struct {
        const char* name;
        Bytes file;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"1-bit", Bmp(1), twoColours}, {"4-bit", Bmp(4), kPixels},      {"8-bit", Bmp(8), kPixels},
        {"24-bit", Bmp(24), kPixels},  {"RLE4", RleBmp(true), kPixels}, {"RLE8", RleBmp(false), kPixels},
    };
    for (const auto& picture : cases) {
        WriteHostFile("PICTURE.BMP", picture.file);
        StartWith("Picture1.Picture = LoadPicture(\"PICTURE.BMP\")\nDebug.Print Picture1.Width; Picture1.Height");
        EXPECT_EQ(Shown(), picture.pixels) << picture.name;
        EXPECT_EQ(At(4, 0), 0xC0C0C0u) << picture.name << ": nothing beside the picture";
        EXPECT_EQ(debug, " 60  30 \n") << picture.name << ": the box took the picture's size";
        debug.clear();
        program.reset();
    }
}

TEST_F(PicturesTest, AnIconShowsWhatLiesBelowWhereItsMaskIsSet) {
    WriteHostFile("SMALL.ICO", Icon());
    StartWith("Picture1.Picture = LoadPicture(\"SMALL.ICO\")");
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{0xC0C0C0, kGreen, kBlue, kWhite, kBlack, kWhite, kRed, kBlue}));
}

// A study program copies a picture clip's cells with picSprite = clpBlocks.GraphicCell(Item).
TEST_F(PicturesTest, APictureBoxNamedAloneIsItsPicture) {
    WriteHostFile("SMALL.ICO", Icon());
    StartWith("Picture1 = LoadPicture(\"SMALL.ICO\")\nDebug.Print Picture1 = Picture1.Picture; Picture1 <> 0");
    EXPECT_EQ(debug, "-1 -1 \n");
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{0xC0C0C0, kGreen, kBlue, kWhite, kBlack, kWhite, kRed, kBlue}));
}

TEST_F(PicturesTest, AMinimizedFormShowsItsIconOnTheDesktop) {
    WriteHostFile("SMALL.ICO", Icon());
    StartWith("Icon = LoadPicture(\"SMALL.ICO\")");
    win16::ShowWindow(Control("Show").window, win16::SW_MINIMIZE);
    win16::DispatchWaitingMessages();
    const win16::RECT icon = win16::GetWindowRect(Control("Show").window);
    auto at = [&](int x, int y) {
        return machine.gdi().Pixel(static_cast<win16::INT16>(icon.left + x), static_cast<win16::INT16>(icon.top + y));
    };
    EXPECT_EQ(at(0, 0), win16::GetSysColor(win16::COLOR_BACKGROUND)) << "the desktop through the icon's mask";
    EXPECT_EQ(at(1, 0), kGreen);
    EXPECT_EQ(at(3, 1), kBlue);
    EXPECT_EQ(at(5, 5), win16::GetSysColor(win16::COLOR_BACKGROUND)) << "the desktop beyond the picture";
}

TEST_F(PicturesTest, AMetafilePlaysAtTheSizeItsHeaderGives) {
    WriteHostFile("BOX.WMF", Metafile());
    StartWith("Picture1.Picture = LoadPicture(\"BOX.WMF\")\nDebug.Print Picture1.Width; Picture1.Height");
    EXPECT_EQ(debug, " 600  300 \n");
    EXPECT_EQ(At(20, 10), kRed);
    EXPECT_EQ(At(0, 0), kBlack) << "its outline in the default pen";
    EXPECT_EQ(At(45, 10), 0xC0C0C0u);
}

TEST_F(PicturesTest, SavedPicturesReadBackTheSame) {
    WriteHostFile("RLE.BMP", RleBmp(false));
    WriteHostFile("SMALL.ICO", Icon());
    StartWith(
        "Picture1.Picture = LoadPicture(\"RLE.BMP\")\nSavePicture Picture1.Picture, \"COPY.BMP\"\n"
        "SavePicture LoadPicture(\"SMALL.ICO\"), \"COPY.ICO\"\n"
        "Picture1.AutoRedraw = -1\nPicture1.Line (0, 0)-(15, 15), QBColor(9), BF\n"
        "SavePicture Picture1.Image, \"IMAGE.BMP\"\nPicture1.Picture = LoadPicture()\n"
        "Picture1.Picture = LoadPicture(\"IMAGE.BMP\")");
    EXPECT_EQ(ReadHostFile("COPY.BMP"), RleBmp(false)) << "the file it came from, byte for byte";
    EXPECT_EQ(ReadHostFile("COPY.ICO"), Icon());
    EXPECT_EQ(ReadHostFile("IMAGE.BMP").substr(0, 2), "BM");
    EXPECT_EQ(At(0, 0), kBlue) << "the persistent bitmap saved and read back";
    EXPECT_EQ(At(1, 1), kBlue);
}

TEST_F(PicturesTest, WhatIsNoPictureIsRefused) {
    WriteHostFile("TEXT.BMP", "not a picture at all");
    StartWith(
        "On Error Resume Next\nPicture1.Picture = LoadPicture(\"TEXT.BMP\")\nDebug.Print Err\n"
        "Picture1.Picture = 12345\nDebug.Print Err; Picture1.Picture\nSavePicture 0, \"NONE.BMP\"\nDebug.Print Err");
    EXPECT_EQ(debug, " 481 \n 481  0 \n 481 \n");
}

}  // namespace
