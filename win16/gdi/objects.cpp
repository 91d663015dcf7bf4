#include "win16/gdi/objects.h"

#include <algorithm>
#include <string>

#include "win16/gdi/fonts.h"
#include "win16/gdi/framebuffer.h"
#include "win16/gdi/gdi_system.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

constexpr HGDIOBJ kFirstObject = 0x0100;
constexpr HGDIOBJ kLastObject = 0x7FFF;

HGDIOBJ Following(HGDIOBJ handle) { return handle == kLastObject ? kFirstObject : static_cast<HGDIOBJ>(handle + 1); }

GdiObjects& Objects() { return Machine::Current().gdi().objects(); }

// The slot of a device context that holds objects of this kind.
HANDLE& SlotFor(DeviceContext& context, const GdiObject& object) {
    if (std::holds_alternative<Pen>(object)) return context.pen;
    if (std::holds_alternative<Brush>(object)) return context.brush;
    if (std::holds_alternative<Bitmap>(object)) return context.bitmap;
    return context.font;
}

constexpr int kPatternSize = 8;

bool HatchCovers(INT16 style, int x, int y) {
    const int column = x & (kPatternSize - 1);
    const int row = y & (kPatternSize - 1);
    const bool horizontal = row == 0;
    const bool vertical = column == 0;
    const bool down = column == row;                   // "\"
    const bool up = column + row == kPatternSize - 1;  // "/"
    switch (style) {
    case HS_HORIZONTAL: return horizontal;
    case HS_VERTICAL: return vertical;
    case HS_FDIAGONAL: return down;
    case HS_BDIAGONAL: return up;
    case HS_CROSS: return horizontal || vertical;
    case HS_DIAGCROSS: return down || up;
    default: return true;
    }
}

}  // namespace

GdiObjects::GdiObjects() : next_(kFirstObject) {
    stock_[WHITE_BRUSH] = Add(Brush{RGB(255, 255, 255), false, -1, {}}, true);
    stock_[LTGRAY_BRUSH] = Add(Brush{RGB(192, 192, 192), false, -1, {}}, true);
    stock_[GRAY_BRUSH] = Add(Brush{RGB(128, 128, 128), false, -1, {}}, true);
    stock_[DKGRAY_BRUSH] = Add(Brush{RGB(64, 64, 64), false, -1, {}}, true);
    stock_[BLACK_BRUSH] = Add(Brush{RGB(0, 0, 0), false, -1, {}}, true);
    stock_[NULL_BRUSH] = Add(Brush{0, true, -1, {}}, true);
    stock_[WHITE_PEN] = Add(Pen{PS_SOLID, 1, RGB(255, 255, 255)}, true);
    stock_[BLACK_PEN] = Add(Pen{PS_SOLID, 1, RGB(0, 0, 0)}, true);
    stock_[NULL_PEN] = Add(Pen{PS_NULL, 1, 0}, true);
    for (INT16 number :
         {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT}) {
        stock_[static_cast<size_t>(number)] = Add(Font{StockFontLogical(number)}, true);
    }
    defaultBitmap_ = Add(Bitmap{std::make_shared<Framebuffer>(1, 1), 1}, true);
    stockCount_ = objects_.size();
}

COLORREF Brush::ColourAt(int x, int y) const {
    if (!pattern.empty()) {
        return pattern[static_cast<size_t>((y & (kPatternSize - 1)) * kPatternSize + (x & (kPatternSize - 1)))];
    }
    if (hatch >= 0 && !HatchCovers(hatch, x, y)) return kInvalidColour;
    return colour;
}

HGDIOBJ GdiObjects::Stock(INT16 number) const {
    if (number < 0 || static_cast<size_t>(number) >= stock_.size()) return 0;
    return stock_[static_cast<size_t>(number)];
}

HGDIOBJ GdiObjects::Create(GdiObject object) { return Add(std::move(object), false); }

HGDIOBJ GdiObjects::Add(GdiObject object, bool stock) {
    // Handles are reused once deleted: a border drawn ring by ring makes and deletes a pen per
    // ring, tens of thousands in one call.
    HGDIOBJ handle = next_;
    while (objects_.contains(handle)) handle = Following(handle);
    objects_.emplace(handle, Entry{std::move(object), stock});
    next_ = Following(handle);
    return handle;
}

bool GdiObjects::Delete(HGDIOBJ handle) {
    auto found = objects_.find(handle);
    if (found == objects_.end() || found->second.stock) return false;
    objects_.erase(found);
    return true;
}

const GdiObject* GdiObjects::Find(HGDIOBJ handle) const {
    auto found = objects_.find(handle);
    return found == objects_.end() ? nullptr : &found->second.object;
}

HGDIOBJ GetStockObject(INT16 number) { return Objects().Stock(number); }

HPEN CreatePen(INT16 style, INT16 width, COLORREF colour) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
    return Objects().Create(Pen{style, std::max<INT16>(width, 1), colour});
}

HBRUSH CreateSolidBrush(COLORREF colour) { return Objects().Create(Brush{colour, false, -1, {}}); }

HBRUSH CreateHatchBrush(INT16 style, COLORREF colour) {
    if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return 0;
    return Objects().Create(Brush{colour, false, style, {}});
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const auto* found = std::get_if<Bitmap>(Objects().Find(bitmap));
    if (found == nullptr) return 0;
    const Framebuffer& pixels = *found->pixels;
    Brush brush;
    for (int y = 0; y < kPatternSize; ++y)
        for (int x = 0; x < kPatternSize; ++x)
            brush.pattern.push_back(pixels.Pixel(x % pixels.width(), y % pixels.height()));
    return Objects().Create(std::move(brush));
}

std::array<char, LF_FACESIZE> FaceName(std::string_view name) {
    std::array<char, LF_FACESIZE> face{};
    std::copy_n(name.begin(), std::min(name.size(), face.size() - 1), face.begin());
    return face;
}

HFONT CreateFont(INT16 height, INT16 width, INT16 escapement, INT16 orientation, INT16 weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, SEGPTR faceName) {
    LOGFONT logical{height,    width,   escapement,      orientation,   weight,  italic,         underline,
                    strikeOut, charSet, outputPrecision, clipPrecision, quality, pitchAndFamily, {}};
    if (faceName != 0) {
        auto text = FarBytesToLimit(faceName);
        auto end = std::find(text.begin(), text.end(), BYTE{0});
        logical.lfFaceName = FaceName(std::string(text.begin(), end));
    }
    return CreateFontIndirect(logical);
}

LOGFONT ReadLogFont(SEGPTR at) {
    auto bytes = FarBytes(at, kLogFontSize);
    auto word = [&bytes](size_t i) { return static_cast<INT16>(bytes[i] | (bytes[i + 1] << 8)); };
    LOGFONT logical{word(0),   word(2),   word(4),   word(6),   word(8),   bytes[10], bytes[11],
                    bytes[12], bytes[13], bytes[14], bytes[15], bytes[16], bytes[17], {}};
    auto name = bytes.subspan(18, LF_FACESIZE);
    logical.lfFaceName = FaceName(std::string(name.begin(), std::find(name.begin(), name.end(), BYTE{0})));
    return logical;
}

HFONT CreateFontIndirect(SEGPTR logFont) { return CreateFontIndirect(ReadLogFont(logFont)); }

HFONT CreateFontIndirect(const LOGFONT& logFont) { return Objects().Create(Font{logFont}); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = FindContext(dc);
    const GdiObject* found = Objects().Find(object);
    if (context == nullptr || found == nullptr) return 0;
    if (const auto* bitmap = std::get_if<Bitmap>(found)) {
        // Only a memory device context draws on a bitmap, and only one at a time.
        if (context->kind != DeviceKind::Memory) return 0;
        GdiObjects& objects = Machine::Current().gdi().objects();
        if (context->bitmap != object && object != objects.DefaultBitmap() &&
            Machine::Current().gdi().contexts().AnySelects(object))
            return 0;
        context->surface = bitmap->pixels.get();
        context->monochrome = bitmap->bitsPerPixel == 1;
        context->clip = bitmap->pixels->bounds();
    }
    HANDLE& slot = SlotFor(*context, *found);
    HGDIOBJ previous = slot;
    slot = object;
    return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
    Gdi& gdi = Machine::Current().gdi();
    if (gdi.contexts().AnySelects(object)) return 0;
    return gdi.objects().Delete(object) ? 1 : 0;
}

}  // namespace win16
