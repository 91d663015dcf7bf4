// A shared library of the host opened the first time one of its functions is called, so that a
// command that never prints or opens a window never pays for loading cairo or SDL and the dozens
// of libraries they bring. Each library's functions are defined in a file of their own as calls
// of the real ones found here (ON_DEMAND_FUNCTION).
#pragma once

namespace win16 {

class OnDemandLibrary {
public:
    explicit constexpr OnDemandLibrary(const char* soname) : soname_(soname) {}
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The library's own function `name`; throws std::runtime_error naming the library when it
    // or the function cannot be had.
    void* Function(const char* name);

    template <typename Signature>
    Signature* Function(const char* name) {
        return reinterpret_cast<Signature*>(Function(name));
    }

private:
    const char* soname_;
    void* handle_ = nullptr;
};

}  // namespace win16

// Defines the function `name` of the library's header as a call of the library's own, found the
// first time it is called; the header's declaration checks that the signature is the same.
#define ON_DEMAND_FUNCTION(library, result, name, parameters, arguments)     \
    extern "C" result name parameters {                                      \
        static auto* const real = (library).Function<decltype(name)>(#name); \
        return real arguments;                                               \
    }
