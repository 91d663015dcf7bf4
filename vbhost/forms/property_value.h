// Property values written as text: in a form file (texts in double quotes, "" for a quote) or as
// a person types them on the command line (texts as they stand). Numbers are decimal or &H hex
// (a trailing & allowed), Booleans also True and False. A value that does not fit the property
// is refused with a message that says what fits.
#pragma once
#include <string_view>

#include "vbhost/forms/control.h"

namespace vbhost {

enum class ValueSyntax { FormFile, Plain };

// Throws PropertyError.
PropertyValue ParsePropertyValue(const PropertyEntry& property, std::string_view text, ValueSyntax syntax);
void CheckValueFits(const PropertyEntry& property, const PropertyValue& value);

// A Single property's value is kept as the bits of the number.
int32_t SingleBits(float value);
float SingleOf(int32_t bits);

}  // namespace vbhost
