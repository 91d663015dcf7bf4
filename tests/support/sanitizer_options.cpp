// Under AddressSanitizer, locals live in frames of their own on the heap, so that a use after
// return is caught and code that judges the stack by a local's address is seen to be wrong.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VUDAZO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VUDAZO_ADDRESS_SANITIZER 1
#endif

#ifdef VUDAZO_ADDRESS_SANITIZER
extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }
#endif
