// A checked program: its modules, procedures with their frame layouts and instructions, the
// static variables, and the record types and declarations it made.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vbhost/basic/instruction.h"
#include "vbhost/declare.h"
#include "vbhost/types.h"

namespace vbhost::basic {

struct ArrayBound {
    int16_t lower = 0;
    int16_t upper = 0;
};

// One variable of a frame or of the program's static storage.
struct VariableLayout {
    enum class Kind : uint8_t {
        Scalar,          // a number, string, fixed string or record of its own
        FixedArray,      // bounds known before the program runs
        DynamicArray,    // bounds from ReDim
        Reference,       // a ByRef parameter: the caller's variable
        ArrayReference,  // a parameter A(): the caller's array
    };
    std::string name;
    TypeRef type;
    Kind kind = Kind::Scalar;
    std::vector<ArrayBound> bounds;
    // Where in the frame's block a number, fixed string or record without strings lies (for a
    // ByRef parameter, the variable made for a value passed to it); -1: a variable of its own.
    int32_t frameOffset = -1;
};

struct ParameterLayout {
    std::string name;
    TypeRef type;
    bool byValue = false;
    bool array = false;
    bool object = false;      // As Control, As Form, As a class
    std::string objectClass;  // "" any control, "Form" any form, a class or a form's name
    uint16_t slot = 0;        // in `locals`, or in the frame's objects for an object
};

struct Module;

// Where an instruction came from: the source line, and the last line number before it (Erl).
struct InstructionSite {
    int line = 0;
    int32_t lineNumber = 0;
};

struct Procedure {
    std::string name;
    const Module* module = nullptr;
    int line = 0;
    bool isFunction = false;
    TypeRef result;
    uint16_t resultSlot = 0;
    std::vector<ParameterLayout> parameters;
    std::vector<VariableLayout> locals;
    uint16_t objectSlots = 0;  // its objects: the parameters', then its variables'.
    uint16_t scratchSlots = 0;
    uint16_t frameSize = 0;  // the bytes of the frame's block
    std::vector<InstructionPointer> code;
    std::vector<InstructionSite> sites;
};

struct Module {
    std::string file;
    std::optional<std::string> form;                            // the form whose code this is
    std::map<std::string, Procedure*, std::less<>> procedures;  // by upper-case name
};

struct CompiledProgram {
    std::vector<std::unique_ptr<Module>> modules;
    std::vector<std::unique_ptr<Procedure>> procedures;
    std::vector<VariableLayout> statics;
    uint16_t staticObjects = 0;  // static variables As Form or As Control
    // Which statics and static objects are a form's own variables, which every instance of the
    // form made with New has its own copy of.
    std::vector<bool> formStatics;
    std::vector<bool> formObjects;
    std::deque<RecordType> records;
    std::deque<Declaration> declarations;
    const Procedure* main = nullptr;  // Sub Main of a module

    // A form's event procedure ("Text1_Change"), or nullptr.
    const Procedure* FindFormProcedure(std::string_view form, std::string_view name) const;
};

}  // namespace vbhost::basic
