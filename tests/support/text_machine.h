// A bare machine with a stack for StackLocal and one segment to hold texts, for the text
// functions' tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/far_texts.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

// Holds the machine so that it is made before the texts' segment.
struct BareMachine {
    win16::Machine machine{{}, std::make_unique<win16::VirtualClock>()};
};

class TextMachine : public ::testing::Test, protected BareMachine, protected FarTexts {
protected:
    TextMachine() : FarTexts(machine, 4096) {
        machine.registers().ss = machine.selectors().Allocate(4096, "stack");
        machine.registers().sp = 4096;
    }
};
