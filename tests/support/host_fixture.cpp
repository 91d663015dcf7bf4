#include "tests/support/host_fixture.h"

namespace {
std::unique_ptr<win16::VirtualClock> StartClock(win16::VirtualClock*& clock) {
    auto owned = std::make_unique<win16::VirtualClock>();
    clock = owned.get();
    return owned;
}
}  // namespace

HostFixture::HostFixture() : machine({}, StartClock(clock)) {}

vbhost::CallOutcome HostFixture::Call(const std::string& name, const std::vector<std::string>& arguments) {
    return program.Call(name, arguments);
}

int64_t HostFixture::CallInteger(const std::string& name, const std::vector<std::string>& arguments) {
    return vbhost::AsInteger(*Call(name, arguments).result);
}

std::string HostFixture::CallString(const std::string& name, const std::vector<std::string>& arguments) {
    return vbhost::AsString(*Call(name, arguments).result);
}

const vbhost::Value& HostFixture::Out(const vbhost::CallOutcome& outcome, const std::string& name) {
    for (const auto& named : outcome.byReference)
        if (named.name == name) return named.value;
    throw std::out_of_range("no ByRef parameter " + name);
}
