#include "win16/on_demand_library.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace win16 {

namespace {
std::mutex opening;  // the audio thread may ask while the window's thread opens
}  // namespace

void* OnDemandLibrary::Function(const char* name) {
    std::lock_guard lock(opening);
    if (handle_ == nullptr) {
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) throw std::runtime_error(std::string("cannot load ") + soname_ + ": " + dlerror());
    }
    void* function = dlsym(handle_, name);
    if (function == nullptr) throw std::runtime_error(std::string("no ") + name + " in " + soname_);
    return function;
}

}  // namespace win16
