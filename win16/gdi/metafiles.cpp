#include "win16/gdi/metafiles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "win16/byte_order.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/dib.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/pixels.h"
#include "win16/gdi/shapes.h"
#include "win16/gdi/text.h"
#include "win16/machine.h"

namespace win16 {

namespace {

constexpr size_t kHeaderSize = 18;

// Record functions.
constexpr WORD kEof = 0x0000;
constexpr WORD kSaveDc = 0x001E;
constexpr WORD kRealizePalette = 0x0035;
constexpr WORD kSetBkMode = 0x0102;
constexpr WORD kSetMapMode = 0x0103;
constexpr WORD kSetRop2 = 0x0104;
constexpr WORD kSetPolyFillMode = 0x0106;
constexpr WORD kRestoreDc = 0x0127;
constexpr WORD kSelectObject = 0x012D;
constexpr WORD kSetTextAlign = 0x012E;
constexpr WORD kDeleteObject = 0x01F0;
constexpr WORD kSetBkColor = 0x0201;
constexpr WORD kSetTextColor = 0x0209;
constexpr WORD kSetWindowOrg = 0x020B;
constexpr WORD kSetWindowExt = 0x020C;
constexpr WORD kOffsetWindowOrg = 0x020F;
constexpr WORD kLineTo = 0x0213;
constexpr WORD kMoveTo = 0x0214;
constexpr WORD kCreatePenIndirect = 0x02FA;
constexpr WORD kCreateFontIndirect = 0x02FB;
constexpr WORD kCreateBrushIndirect = 0x02FC;
constexpr WORD kCreatePalette = 0x00F7;
constexpr WORD kCreatePatternBrush = 0x01F9;
constexpr WORD kCreateRegion = 0x06FF;
constexpr WORD kDibCreatePatternBrush = 0x0142;
constexpr WORD kPolygon = 0x0324;
constexpr WORD kPolyline = 0x0325;
constexpr WORD kEllipse = 0x0418;
constexpr WORD kRectangle = 0x041B;
constexpr WORD kSetPixel = 0x041F;
constexpr WORD kTextOut = 0x0521;
constexpr WORD kPolyPolygon = 0x0538;
constexpr WORD kRoundRect = 0x061C;
constexpr WORD kArc = 0x0817;
constexpr WORD kPie = 0x081A;
constexpr WORD kChord = 0x0830;
constexpr WORD kExtTextOut = 0x0A32;
constexpr WORD kDibBitBlt = 0x0940;
constexpr WORD kDibStretchBlt = 0x0B41;
constexpr WORD kStretchDib = 0x0F43;

constexpr WORD TA_RIGHT = 2;
constexpr WORD TA_CENTER = 6;
constexpr WORD TA_BOTTOM = 8;
constexpr WORD TA_BASELINE = 24;

const Metafile* Find(HMETAFILE handle) {
    return std::get_if<Metafile>(Machine::Current().gdi().objects().Find(handle));
}

// One record: its function and its parameter words.
struct Record {
    WORD function;
    std::span<const BYTE> parameters;

    INT16 At(size_t word) const { return static_cast<INT16>(WordAt(parameters, word * 2)); }
    DWORD DwordAt(size_t word) const { return win16::DwordAt(parameters, word * 2); }
    size_t Words() const { return parameters.size() / 2; }
};

// Walks the records after the header; stops at the end record or at one that does not fit.
template <typename Each>
void ForEachRecord(std::span<const BYTE> bits, Each each) {
    size_t at = WordAt(bits, 2) * size_t{2};
    while (at + 6 <= bits.size()) {
        const size_t length = size_t{DwordAt(bits, at)} * 2;  // the record's size is counted in words
        const WORD function = WordAt(bits, at + 4);
        if (length < 6 || length > bits.size() - at || function == kEof) return;
        each(Record{function, bits.subspan(at + 6, length - 6)});
        at += length;
    }
}

struct Window {
    int x = 0, y = 0;
    std::optional<std::pair<int, int>> extent;
};

class Player {
public:
    Player(HDC dc, const Metafile& metafile, const RECT* area)
        : dc_(dc), bits_(metafile.bits), area_(area != nullptr ? std::optional<RECT>(*area) : std::nullopt) {
        objects_.resize(WordAt(bits_, 10));
        const DeviceContext& context = *FindContext(dc);
        original_ = context;
    }
    ~Player() {
        DeviceContext& context = *FindContext(dc_);
        SelectObject(dc_, original_.pen);
        SelectObject(dc_, original_.brush);
        SelectObject(dc_, original_.font);
        context.textColour = original_.textColour;
        context.backgroundColour = original_.backgroundColour;
        context.backgroundMode = original_.backgroundMode;
        context.rasterOperation = original_.rasterOperation;
        context.polygonFillMode = original_.polygonFillMode;
        for (HGDIOBJ object : objects_)
            if (object != 0) DeleteObject(object);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Run() {
        ForEachRecord(bits_, [&](const Record& record) { Play(record); });
    }

private:
    double ScaleX() const {
        if (!area_ || !window_.extent || window_.extent->first == 0) return 1;
        return static_cast<double>(area_->right - area_->left) / window_.extent->first;
    }
    double ScaleY() const {
        if (!area_ || !window_.extent || window_.extent->second == 0) return 1;
        return static_cast<double>(area_->bottom - area_->top) / window_.extent->second;
    }
    static INT16 Clamp(double value) { return static_cast<INT16>(std::clamp(std::round(value), -32768.0, 32767.0)); }
    INT16 X(int x) const {
        if (!area_) return static_cast<INT16>(x);
        return Clamp(area_->left + (x - window_.x) * ScaleX());
    }
    INT16 Y(int y) const {
        if (!area_) return static_cast<INT16>(y);
        return Clamp(area_->top + (y - window_.y) * ScaleY());
    }

    void Keep(HGDIOBJ object) {
        auto free = std::ranges::find(objects_, HGDIOBJ{0});
        if (free != objects_.end()) *free = object;
        else if (object != 0) DeleteObject(object);
    }
    // A palette or region takes a slot too, although nothing is drawn with it.
    void KeepNothing() {
        auto free = std::ranges::find(objects_, HGDIOBJ{0});
        if (free != objects_.end()) *free = Machine::Current().gdi().objects().Stock(NULL_BRUSH);
    }
    HGDIOBJ Slot(INT16 index) const {
        return index >= 0 && static_cast<size_t>(index) < objects_.size() ? objects_[static_cast<size_t>(index)] : 0;
    }

    std::vector<POINT> Points(const Record& record, size_t first, size_t count) const {
        std::vector<POINT> points;
        for (size_t i = 0; i < count && first + 2 * i + 1 < record.Words(); ++i)
            points.push_back({X(record.At(first + 2 * i)), Y(record.At(first + 2 * i + 1))});
        return points;
    }

    void Text(INT16 x, INT16 y, std::string_view text) {
        const DeviceContext& context = *FindContext(dc_);
        if ((context.textAlign & TA_CENTER) == TA_CENTER)
            x = static_cast<INT16>(x - LOWORD(GetTextExtent(dc_, text)) / 2);
        else if ((context.textAlign & TA_RIGHT) != 0) x = static_cast<INT16>(x - LOWORD(GetTextExtent(dc_, text)));
        TEXTMETRIC metrics;
        GetTextMetrics(dc_, metrics);
        if ((context.textAlign & TA_BASELINE) == TA_BASELINE) y = static_cast<INT16>(y - metrics.tmAscent);
        else if ((context.textAlign & TA_BOTTOM) != 0) y = static_cast<INT16>(y - metrics.tmHeight);
        TextOut(dc_, x, y, text);
    }

    // A DIB at `dib` words in, drawn to the destination rectangle.
    void Dib(const Record& record, size_t dib, int destX, int destY, int destWidth, int destHeight, int sourceX,
             int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
        if (dib * 2 >= record.parameters.size()) return;
        std::optional<DibPixels> image = DecodeDib(record.parameters.subspan(dib * 2));
        if (!image) return;
        Framebuffer pixels(image->width, image->height);
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                pixels.Set(x, y, image->pixels[static_cast<size_t>(y * image->width + x)]);
        const INT16 left = X(destX);
        const INT16 top = Y(destY);
        StretchPixels(dc_, left, top, static_cast<INT16>(X(destX + destWidth) - left),
                      static_cast<INT16>(Y(destY + destHeight) - top), PixelSource{pixels}, sourceX, sourceY,
                      sourceWidth, sourceHeight, rop);
    }

    void CreatePen(const Record& record) {
        const INT16 width = std::max<INT16>(1, Clamp(std::abs(record.At(1) * ScaleX())));
        Keep(win16::CreatePen(record.At(0), width, record.DwordAt(3)));
    }
    void CreateBrush(const Record& record) {
        const WORD style = static_cast<WORD>(record.At(0));
        if (style == BS_HOLLOW) Keep(Machine::Current().gdi().objects().Create(Brush{0, true, -1, {}}));
        else if (style == BS_HATCHED) Keep(CreateHatchBrush(record.At(3), record.DwordAt(1)));
        else Keep(CreateSolidBrush(record.DwordAt(1)));
    }
    void CreateFont(const Record& record) {
        LOGFONT logical;
        logical.lfHeight = Clamp(record.At(0) * std::abs(ScaleY()));
        logical.lfWidth = record.At(1);
        logical.lfWeight = record.At(4);
        const std::span<const BYTE> bytes = record.parameters;
        if (bytes.size() >= 18) {
            logical.lfItalic = bytes[10];
            logical.lfUnderline = bytes[11];
            logical.lfStrikeOut = bytes[12];
            logical.lfCharSet = bytes[13];
            logical.lfPitchAndFamily = bytes[17];
            const auto name = bytes.subspan(18);
            logical.lfFaceName = FaceName(std::string(name.begin(), std::find(name.begin(), name.end(), BYTE{0})));
        }
        Keep(CreateFontIndirect(logical));
    }

    void Play(const Record& record);

    HDC dc_;
    std::span<const BYTE> bits_;
    std::optional<RECT> area_;
    Window window_;
    std::vector<HGDIOBJ> objects_;
    std::vector<std::pair<DeviceContext, Window>> saved_;
    DeviceContext original_;
};

void Player::Play(const Record& r) {
    switch (r.function) {
    case kSetBkMode: SetBkMode(dc_, r.At(0)); break;
    case kSetRop2: SetROP2(dc_, r.At(0)); break;
    case kSetPolyFillMode: SetPolyFillMode(dc_, r.At(0)); break;
    case kSetTextAlign: FindContext(dc_)->textAlign = static_cast<WORD>(r.At(0)); break;
    case kSetBkColor: SetBkColor(dc_, r.DwordAt(0)); break;
    case kSetTextColor: SetTextColor(dc_, r.DwordAt(0)); break;
    case kSetWindowOrg:
        window_.x = r.At(1);
        window_.y = r.At(0);
        break;
    case kSetWindowExt: window_.extent = std::pair<int, int>{r.At(1), r.At(0)}; break;
    case kOffsetWindowOrg:
        window_.x += r.At(1);
        window_.y += r.At(0);
        break;
    case kSaveDc: saved_.emplace_back(*FindContext(dc_), window_); break;
    case kRestoreDc:
        if (!saved_.empty()) {
            const auto& [context, window] = saved_.back();
            for (HGDIOBJ object : {context.pen, context.brush, context.font}) SelectObject(dc_, object);
            window_ = window;
            saved_.pop_back();
        }
        break;
    case kMoveTo: MoveTo(dc_, X(r.At(1)), Y(r.At(0))); break;
    case kLineTo: LineTo(dc_, X(r.At(1)), Y(r.At(0))); break;
    case kSetPixel: SetPixel(dc_, X(r.At(3)), Y(r.At(2)), r.DwordAt(0)); break;
    case kRectangle: Rectangle(dc_, X(r.At(3)), Y(r.At(2)), X(r.At(1)), Y(r.At(0))); break;
    case kRoundRect:
        RoundRect(dc_, X(r.At(5)), Y(r.At(4)), X(r.At(3)), Y(r.At(2)), Clamp(r.At(1) * ScaleX()),
                  Clamp(r.At(0) * ScaleY()));
        break;
    case kEllipse: Ellipse(dc_, X(r.At(3)), Y(r.At(2)), X(r.At(1)), Y(r.At(0))); break;
    case kArc:
    case kPie:
    case kChord: {
        auto draw = r.function == kArc ? &Arc : r.function == kPie ? &Pie : &Chord;
        draw(dc_, X(r.At(7)), Y(r.At(6)), X(r.At(5)), Y(r.At(4)), X(r.At(3)), Y(r.At(2)), X(r.At(1)), Y(r.At(0)));
        break;
    }
    case kPolygon: Polygon(dc_, Points(r, 1, static_cast<size_t>(std::max<INT16>(r.At(0), 0)))); break;
    case kPolyline: Polyline(dc_, Points(r, 1, static_cast<size_t>(std::max<INT16>(r.At(0), 0)))); break;
    case kPolyPolygon: {
        const auto polygons = static_cast<size_t>(std::max<INT16>(r.At(0), 0));
        size_t at = 1 + polygons;
        for (size_t i = 0; i < polygons && i + 1 < r.Words(); ++i) {
            const auto count = static_cast<size_t>(std::max<INT16>(r.At(1 + i), 0));
            Polygon(dc_, Points(r, at, count));
            at += 2 * count;
        }
        break;
    }
    case kTextOut: {
        const auto count = static_cast<size_t>(std::max<INT16>(r.At(0), 0));
        const size_t words = (count + 1) / 2;
        if (r.parameters.size() < 2 + words * 2 + 4) break;
        const std::string text(reinterpret_cast<const char*>(r.parameters.data() + 2), count);
        Text(X(r.At(1 + words + 1)), Y(r.At(1 + words)), text);
        break;
    }
    case kExtTextOut: {
        const auto count = static_cast<size_t>(std::max<INT16>(r.At(2), 0));
        const WORD options = static_cast<WORD>(r.At(3));
        const size_t textAt = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0 ? 16 : 8;
        if (r.parameters.size() < textAt + count) break;
        const std::string text(reinterpret_cast<const char*>(r.parameters.data() + textAt), count);
        Text(X(r.At(1)), Y(r.At(0)), text);
        break;
    }
    case kStretchDib:
        Dib(r, 11, r.At(10), r.At(9), r.At(8), r.At(7), r.At(6), r.At(5), r.At(4), r.At(3), r.DwordAt(0));
        break;
    case kDibStretchBlt:
        Dib(r, 10, r.At(9), r.At(8), r.At(7), r.At(6), r.At(5), r.At(4), r.At(3), r.At(2), r.DwordAt(0));
        break;
    case kDibBitBlt:
        Dib(r, 8, r.At(7), r.At(6), r.At(5), r.At(4), r.At(3), r.At(2), r.At(5), r.At(4), r.DwordAt(0));
        break;
    case kCreatePenIndirect: CreatePen(r); break;
    case kCreateBrushIndirect: CreateBrush(r); break;
    case kCreateFontIndirect: CreateFont(r); break;
    case kCreatePalette:
    case kCreatePatternBrush:
    case kDibCreatePatternBrush:
    case kCreateRegion: KeepNothing(); break;
    case kSelectObject:
        if (HGDIOBJ object = Slot(r.At(0))) SelectObject(dc_, object);
        break;
    case kDeleteObject:
        if (HGDIOBJ object = Slot(r.At(0))) {
            // Put the context's own back first, as a selected object cannot be deleted.
            SelectObject(dc_, original_.pen);
            SelectObject(dc_, original_.brush);
            SelectObject(dc_, original_.font);
            DeleteObject(object);
            objects_[static_cast<size_t>(r.At(0))] = 0;
        }
        break;
    case kSetMapMode:
    case kRealizePalette:
    default: break;
    }
}

}  // namespace

HMETAFILE CreateMetaFileOf(std::span<const BYTE> bits) {
    const WORD type = WordAt(bits, 0);
    const WORD headerWords = WordAt(bits, 2);
    if (bits.size() < kHeaderSize || (type != 1 && type != 2) || headerWords != kHeaderSize / 2) return 0;
    return Machine::Current().gdi().objects().Create(Metafile{{bits.begin(), bits.end()}});
}

BOOL DeleteMetaFile(HMETAFILE metafile) { return Find(metafile) != nullptr ? DeleteObject(metafile) : BOOL{0}; }

RECT MetaFileExtent(HMETAFILE handle) {
    const Metafile* metafile = Find(handle);
    RECT extent{};
    if (metafile == nullptr) return extent;
    ForEachRecord(std::span<const BYTE>(metafile->bits), [&](const Record& record) {
        if (record.function == kSetWindowOrg) {
            extent.left = record.At(1);
            extent.top = record.At(0);
        } else if (record.function == kSetWindowExt) {
            extent.right = static_cast<INT16>(extent.left + std::abs(record.At(1)));
            extent.bottom = static_cast<INT16>(extent.top + std::abs(record.At(0)));
        }
    });
    return extent;
}

BOOL PlayMetaFile(HDC dc, HMETAFILE handle) {
    const Metafile* metafile = Find(handle);
    if (metafile == nullptr || FindContext(dc) == nullptr) return 0;
    Player(dc, *metafile, nullptr).Run();
    return 1;
}

BOOL PlayMetaFileInto(HDC dc, HMETAFILE handle, const RECT& area) {
    const Metafile* metafile = Find(handle);
    if (metafile == nullptr || FindContext(dc) == nullptr) return 0;
    Player(dc, *metafile, &area).Run();
    return 1;
}

}  // namespace win16
