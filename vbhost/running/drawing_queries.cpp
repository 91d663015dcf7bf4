#include "vbhost/running/drawing_queries.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/forms/persistent_image.h"
#include "vbhost/running/graphics_methods.h"
#include "vbhost/source_text.h"

namespace vbhost {

namespace {

void Expect(std::span<const basic::Scalar> indexes, size_t count) {
    if (indexes.size() != count) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
}

}  // namespace

std::optional<basic::Scalar> DrawingQuery(Forms& forms, Control& control, std::string_view name,
                                          std::span<const basic::Scalar> indexes) {
    std::unique_ptr<DrawingSurface> surface = SurfaceOf(forms, control);
    if (!surface) return std::nullopt;
    if (SameName(name, "Point")) {
        Expect(indexes, 2);
        return PointOn(*surface, basic::ToDouble(indexes[0]), basic::ToDouble(indexes[1]));
    }
    if (SameName(name, "TextWidth") || SameName(name, "TextHeight")) {
        Expect(indexes, 1);
        const std::string text = basic::ToText(indexes[0]);
        return static_cast<float>(SameName(name, "TextWidth") ? TextWidthOn(*surface, text)
                                                              : TextHeightOn(*surface, text));
    }
    if (SameName(name, "hDC")) {
        Expect(indexes, 0);
        return static_cast<int16_t>(forms.DeviceContextOf(control));
    }
    if (SameName(name, "Image") && control.form->version != "1.00") {
        Expect(indexes, 0);
        return static_cast<int16_t>(PersistentImage(control, forms.pictures()));
    }
    return std::nullopt;
}

}  // namespace vbhost
