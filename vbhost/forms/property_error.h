// A property that cannot be found, set or given a value, with Visual Basic's error number for it:
// what the host's property services answer, and what a person sees named.
#pragma once
#include <stdexcept>
#include <string>

#include "win16/types.h"

namespace vbhost {

constexpr win16::WORD kObjectAlreadyLoaded = 360;
constexpr win16::WORD kDesignTimeControl = 362;
constexpr win16::WORD kOutOfMemory = 7;
constexpr win16::WORD kInvalidPropertyValue = 380;
constexpr win16::WORD kPropertyCannotBeSet = 383;
constexpr win16::WORD kPropertyNotFound = 422;
constexpr win16::WORD kInvalidPicture = 481;

class PropertyError : public std::invalid_argument {
public:
    PropertyError(win16::WORD number, const std::string& what) : std::invalid_argument(what), number_(number) {}
    win16::WORD number() const { return number_; }

private:
    win16::WORD number_;
};

}  // namespace vbhost
