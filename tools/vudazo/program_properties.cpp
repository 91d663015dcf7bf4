#include "tools/vudazo/program_properties.h"

#include <charconv>
#include <stdexcept>

#include "tools/vudazo/outcome_format.h"
#include "tools/vudazo/terminal_text.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/forms/forms.h"
#include "vbhost/source_text.h"

namespace cli {

namespace {

using vbhost::basic::Scalar;

struct PropertyPlace {
    vbhost::basic::ObjectName object;
    std::string name;
    std::vector<Scalar> indexes;
};

int16_t IndexOf(std::string_view digits) {
    int value = 0;
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || value < -32768 || value > 32767)
        throw std::invalid_argument("'" + std::string(digits) + "' is not an index");
    return static_cast<int16_t>(value);
}

PropertyPlace PlaceOf(vbhost::Forms& forms, const std::string& text) {
    size_t dot = text.rfind('.');
    if (dot == std::string::npos) throw std::invalid_argument("expected CONTROL.PROPERTY, not " + text);
    std::string name = text.substr(dot + 1);
    std::vector<Scalar> indexes;
    if (size_t open = name.find('('); open != std::string::npos && name.ends_with(')')) {
        indexes.emplace_back(IndexOf(std::string_view(name).substr(open + 1, name.size() - open - 2)));
        name.resize(open);
    }
    vbhost::Control& control = forms.Get(text.substr(0, dot));
    vbhost::basic::ObjectName object{control.form->self().name, control.IsForm() ? "" : control.name, control.index};
    return {object, name, std::move(indexes)};
}

// A number where the property holds one, else the text.
Scalar ValueFor(const Scalar& current, const std::string& text) {
    if (vbhost::basic::KindOf(current) == vbhost::basic::ValueKind::String) return FromTerminal(text);
    double number = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size())
        throw std::invalid_argument("'" + text + "' is not a number");
    return number;
}

}  // namespace

std::string RunPropertyDirective(vbhost::Forms& forms, vbhost::ProgramSurroundings& surroundings,
                                 std::span<const std::string> words, bool json) {
    const bool get = vbhost::SameName(words.front(), ":get");
    if (words.size() != (get ? 2u : 3u))
        throw std::invalid_argument(get ? "usage: :get CONTROL.PROPERTY" : "usage: :set CONTROL.PROPERTY VALUE");
    PropertyPlace place = PlaceOf(forms, words[1]);
    try {
        Scalar value = surroundings.GetProperty(place.object, place.name, place.indexes);
        if (get) return FormatValue(words[1], vbhost::basic::ToHostValue(value), json);
        surroundings.SetProperty(place.object, place.name, place.indexes, ValueFor(value, words[2]),
                                 vbhost::basic::Conversion::Typed);
        return "";
    } catch (const vbhost::basic::RuntimeError& error) {
        throw std::invalid_argument(words[1] + ": run-time error " + std::to_string(error.number()) + ": " +
                                    error.what());
    }
}

}  // namespace cli
