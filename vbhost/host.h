// The Visual Basic host: it loads the library through the loader, keeps the program's stack
// segment (with its service dispatcher's far address in the interface's slot), its strings and variables,
// and calls exports with the words that a Declare statement pushes.
#pragma once
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/declare.h"
#include "vbhost/program_memory.h"
#include "vbhost/service_dispatcher.h"
#include "vbhost/string_space.h"
#include "win16/machine.h"

namespace vbhost {

// One call went wrong: a fault inside it, a bad calling convention, an argument that does not
// fit. The message is the one line a person sees.
class CallError : public std::runtime_error {
public:
    // What a program's run makes of it: a wrong argument, the wrong number of bytes pushed
    // (Visual Basic's error 49), a fault inside the library, or a string that did not fit.
    enum class Kind { Argument, CallingConvention, Fault, OutOfStringSpace };
    explicit CallError(const std::string& message, Kind kind = Kind::Argument)
        : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class Forms;

class Host {
public:
    explicit Host(win16::Machine& machine);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    win16::Machine& machine() { return machine_; }
    StringSpace& strings() { return strings_; }
    ProgramMemory& memory() { return memory_; }
    ServiceDispatcher& services() { return services_; }
    Forms& forms() { return *forms_; }
    win16::HINSTANCE library() const { return library_; }
    win16::WORD stackSegment() const { return stackSegment_; }

    // The library's own declarations and record types are known from the start (each is bound
    // the first time it is found); a program's Declare of a name already known takes it over.
    const Declaration& Declare(std::string_view text);
    // A program's own Type block; one of a name already known takes that name from then on.
    const RecordType& DefineType(std::string_view text);
    const Declaration* FindDeclaration(std::string_view name);
    // A library that a Declare named, loaded then (0 for one the loader does not know).
    win16::HINSTANCE LibraryInstance(std::string_view library) const;
    // The declared export's far address in the library it names (0: none such), loading the
    // library the first time a Declare names it.
    win16::FARPROC ExportAddress(const Declaration& declaration);
    const RecordType* FindRecordType(std::string_view name) const;

    // Calls the declared export with one variable per parameter, in order; ByVal parameters take
    // the variable's value, and a ByVal one As Any (ByVal written at the call) the value of the
    // variable's own type. Returns the function's result (none for a procedure).
    std::optional<Value> Call(const Declaration& declaration, std::span<const Variable> arguments);

private:
    class CallTemporaries;
    // The words a call pushes, laid out as on the stack (filled from the top down, so the last
    // pushed lies lowest); no allocation on the call path.
    struct PushedWords {
        std::array<win16::WORD, 256> words;
        size_t count = 0;
        std::span<const win16::WORD> Stack() const { return {words.end() - count, count}; }
        void Push(win16::WORD word);
        void PushDword(win16::DWORD value);
        // A number as it lies in memory.
        void PushValue(std::span<const win16::BYTE> bytes);
    };
    void PushArgument(const Parameter& parameter, const Variable& argument, CallTemporaries& temporaries,
                      PushedWords& words);
    win16::SEGPTR GuardedCharacters(HostString string);
    Value ReadResult(const TypeRef& type, win16::DWORD dxax);
    const Declaration& Add(Declaration declaration);

    win16::Machine& machine_;
    StringSpace strings_;
    ProgramMemory memory_;
    ServiceDispatcher services_;
    win16::WORD stackSegment_ = 0;
    win16::SEGPTR dispatcherThunk_ = 0;
    win16::HINSTANCE library_ = 0;
    win16::HTASK task_ = 0;  // the program as a task of the machine
    // By module name: the libraries that Declares named, held until the host ends.
    std::map<std::string, win16::HINSTANCE, std::less<>> declaredLibraries_;
    std::map<std::string, Declaration, std::less<>> declarations_;
    // The library's record types are shared by every host; the program's own are kept here.
    std::map<std::string, const RecordType*, std::less<>> recordTypes_;
    std::deque<RecordType> programRecordTypes_;
    std::unique_ptr<Forms> forms_;
};

}  // namespace vbhost
