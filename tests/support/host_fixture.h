// A fresh machine on a virtual clock with the host and the library loaded, for every test.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vbhost/host.h"
#include "vbhost/program.h"
#include "win16/machine.h"

class HostFixture : public ::testing::Test {
protected:
    HostFixture();

    // Calls an export as a program that declared it would; arguments written as for the
    // `vudazo call` command.
    vbhost::CallOutcome Call(const std::string& name, const std::vector<std::string>& arguments);
    int64_t CallInteger(const std::string& name, const std::vector<std::string>& arguments);
    std::string CallString(const std::string& name, const std::vector<std::string>& arguments);
    // A ByRef parameter's value after a call.
    static const vbhost::Value& Out(const vbhost::CallOutcome& outcome, const std::string& name);

    win16::VirtualClock* clock;  // owned by the machine
    win16::Machine machine;
    vbhost::Host host{machine};
    vbhost::Program program{host};
};
