// The texts of text properties. A PropertyText is the far address of a segment of its own that
// holds the characters and a zero; 0 and any value the host did not make read as an empty text.
#pragma once
#include <set>
#include <string>
#include <string_view>

#include "vbapi/types.h"
#include "win16/memory/selector_table.h"
#include "win16/types.h"

namespace vbhost {

using vbapi::PropertyText;

class PropertyTexts {
public:
    explicit PropertyTexts(win16::SelectorTable& selectors);
    ~PropertyTexts();
    PropertyTexts(const PropertyTexts&) = delete;
    PropertyTexts& operator=(const PropertyTexts&) = delete;

    PropertyText Create(std::string_view characters);
    void Release(PropertyText text);
    // The characters followed by a zero byte.
    win16::SEGPTR Characters(PropertyText text) const;
    std::string Read(PropertyText text) const;

private:
    win16::SelectorTable& selectors_;
    win16::WORD empty_;
    std::set<win16::SEGPTR> texts_;
};

}  // namespace vbhost
