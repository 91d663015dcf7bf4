// The program's own calls of MS-DOS (int 21h through DOS3Call), with the names and data they
// pass in a segment of the program's, and MS-DOS errors turned into Visual Basic's.
#pragma once
#include <string>
#include <string_view>

#include "win16/cpu_registers.h"
#include "win16/memory/selector_table.h"

namespace vbhost::basic {

// Visual Basic's error number for an MS-DOS error code.
int16_t ErrorOfDos(win16::WORD dosError);

class DosCalls {
public:
    static constexpr win16::WORD kBufferSize = 0xFFF0;

    explicit DosCalls(win16::SelectorTable& selectors);
    ~DosCalls();
    DosCalls(const DosCalls&) = delete;
    DosCalls& operator=(const DosCalls&) = delete;

    // Runs the function; gives AX, or raises the error that matches DOS's (`errors` may turn
    // a DOS code into another Visual Basic error first).
    win16::WORD Run(win16::CpuRegisters& registers);
    // Carry and AX as DOS left them, for a caller that wants to look at the code itself.
    bool TryRun(win16::CpuRegisters& registers);

    // Registers for function `ax` with DS:DX at the buffer, which holds `name` and a zero
    // (error 64 for a name with a zero in it or too long for DOS).
    win16::CpuRegisters WithName(win16::WORD ax, std::string_view name, win16::WORD offset = 0);
    win16::SEGPTR Buffer(win16::WORD offset = 0) const;
    std::string_view BufferBytes(win16::WORD offset, win16::WORD length);
    void PutBytes(win16::WORD offset, std::string_view bytes);
    // The zero-terminated text at the offset.
    std::string TextAt(win16::WORD offset);

private:
    win16::SelectorTable& selectors_;
    win16::WORD selector_;
};

}  // namespace vbhost::basic
