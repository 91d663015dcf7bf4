// The running program's state: its static variables, arrays, the error state that Err and Erl
// read, the open files, the random sequence and the Debug window's column; and the frame of one
// procedure call with its own variables. Every variable lives in the host's program memory or
// string space and keeps one far address for its life.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vbhost/basic/compiled_program.h"
#include "vbhost/basic/native_stack.h"
#include "vbhost/basic/program_files.h"
#include "vbhost/basic/random_numbers.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/surroundings.h"
#include "vbhost/host.h"

namespace vbhost::basic {

struct ArrayStorage {
    TypeRef element;
    std::vector<ArrayBound> bounds;  // none while a dynamic array has no ReDim
    win16::SEGPTR first = 0;         // for Strings: the first element's HostString
    win16::BYTE* bytes = nullptr;    // the numbers', records' or fixed strings' own segment
    uint32_t count = 0;
    std::vector<ObjectName> objects;  // the elements of an array As Form or As Control
    bool dynamic = false;
};

// A variable of a frame or of static storage: a scalar's address or an array.
struct Slot {
    win16::SEGPTR address = 0;
    ArrayStorage* array = nullptr;
    // A number's, fixed string's or record's own storage, which lives as long as the slot: read
    // and written without a walk through the selector table. None for a ByRef parameter bound
    // to the caller's variable.
    win16::BYTE* bytes = nullptr;
};

class Runtime;

// Variables that one owner (the program, or one call) makes and gives back together.
class VariableStore {
public:
    explicit VariableStore(Runtime& runtime);
    ~VariableStore();
    VariableStore(const VariableStore&) = delete;
    VariableStore& operator=(const VariableStore&) = delete;

    Slot Allocate(const VariableLayout& layout);
    // A variable for a value passed to a call; gone with the store.
    win16::SEGPTR Temporary(const TypeRef& type);
    // `size` zeroed bytes, the block of a frame's variables, and where they lie in the host; gone
    // with the store.
    std::pair<win16::SEGPTR, win16::BYTE*> Block(win16::WORD size);

private:
    Runtime& runtime_;
    ProgramMemory::Mark mark_;
    std::vector<HostString> strings_;
    std::vector<std::unique_ptr<ArrayStorage>> arrays_;
    struct Held {
        TypeRef type;
        win16::SEGPTR address;
    };
    std::vector<Held> held_;  // Variants and records that hold strings of their own
};

class Runtime {
public:
    Runtime(Host& host, Surroundings& surroundings, const CompiledProgram& program);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Host& host;
    Surroundings& surroundings;
    const CompiledProgram& program;

    std::span<win16::BYTE> Bytes(win16::SEGPTR address, win16::DWORD length);
    StringSpace& strings() { return host.strings(); }

    // Arrays: errors 7 (numbers) and 14 (strings) when they do not fit; 9 for a wrong index.
    void AllocateArray(ArrayStorage& array, std::vector<ArrayBound> bounds);
    void FreeArray(ArrayStorage& array);
    // ReDim Preserve: new bounds, the elements inside both the old and the new kept.
    void ResizeArray(ArrayStorage& array, std::vector<ArrayBound> bounds);
    void ClearArray(ArrayStorage& array);
    // What the elements hold in the string space goes back (Variants, records with Strings).
    void ReleaseElements(ArrayStorage& array);
    win16::SEGPTR ElementAddress(const ArrayStorage& array, std::span<const int32_t> indexes) const;
    ObjectName& ObjectElement(ArrayStorage& array, std::span<const int32_t> indexes) const;
    // One element's value into another of the same type, strings copied.
    void CopyElement(const TypeRef& type, win16::SEGPTR to, win16::SEGPTR from);
    // The text's characters into a String variable; error 14 when the string space is full.
    // The String whose slot lies at `slot`.
    void SetString(win16::SEGPTR slot, std::string_view text);

    // Called where a program can loop (jumps back, calls) or where events may have run; now and
    // then it lets the surroundings look around.
    void Poll() {
        if (--pollsUntilBusy_ == 0) {
            pollsUntilBusy_ = kPollsBetweenLooks;
            surroundings.Busy();
        }
        if (stopRequested.load(std::memory_order_relaxed) || programEnded) throw StopOfProgram{};
    }

    std::vector<Slot> statics;
    std::vector<ObjectName> objects;  // static variables As Form or As Control
    // A static of the frame's: a form's own variable of the instance the frame runs for.
    Slot& StaticSlot(const Frame& frame, uint16_t slot);
    ObjectName& StaticObject(const Frame& frame, uint16_t slot);
    // The slots of the frame of the call at `depth`, kept from one call to the next, so that a
    // call takes none from the heap.
    std::vector<Slot>& FrameSlots(int depth) {
        const auto at = static_cast<size_t>(depth);
        while (frameSlots_.size() <= at) frameSlots_.push_back(std::make_unique<std::vector<Slot>>());
        return *frameSlots_[at];
    }
    // A number no instance has had: New Form1 makes one.
    int16_t NewInstance() { return ++lastInstance_; }
    // The program's declarations, with the far addresses of the exports they name.
    std::vector<Declaration> declarations;
    int16_t errorNumber = 0;
    int32_t errorLine = 0;
    int debugColumn = 0;
    int depth = 0;
    NativeStack nativeStack;
    RandomNumbers random;
    ProgramFiles files;
    std::atomic<bool> stopRequested{false};
    bool programEnded = false;  // by an event procedure run while the program waited

private:
    static constexpr int kPollsBetweenLooks = 4096;
    int pollsUntilBusy_ = kPollsBetweenLooks;
    VariableStore staticStore_;
    // The form variables of the instances made with New, by instance.
    struct InstanceVariables {
        explicit InstanceVariables(Runtime& runtime) : store(runtime) {}
        VariableStore store;
        std::map<uint16_t, Slot> slots;
        std::map<uint16_t, ObjectName> objects;
    };
    InstanceVariables& Instance(int16_t instance);
    std::vector<std::unique_ptr<std::vector<Slot>>> frameSlots_;  // by call depth
    std::map<int16_t, std::unique_ptr<InstanceVariables>> instances_;
    int16_t lastInstance_ = 0;
};

// Lays out the block of the procedure's frame, once its variables are all known: its numbers, fixed
// strings and records without strings, and the variables its ByRef parameters of numbers take a
// value in, lie in one block of program memory that a call takes and gives back at once.
void LayOutFrame(Procedure& procedure);

// One call of a procedure: its variables, its GoSub returns and its error handler.
class Frame {
public:
    Frame(Runtime& runtime, const Procedure& procedure);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    Runtime& runtime;
    const Procedure& procedure;
    std::vector<Slot>& slots;
    std::vector<ObjectName> objects;
    std::vector<Scalar> scratch;
    std::vector<size_t> returns;
    VariableStore store;
    ObjectName me;  // in a form's code, the instance of the form it runs for

    // The variable a ByRef parameter takes a value in: in the frame's block, where it has a place.
    Slot Temporary(const VariableLayout& parameter);

    enum class Handler : uint8_t { None, Label, ResumeNext };
    Handler handler = Handler::None;
    size_t handlerTarget = 0;
    bool inHandler = false;
    size_t errorAt = 0;
    size_t current = 0;

private:
    Slot InBlock(int32_t offset) const;
    win16::SEGPTR block_ = 0;
    win16::BYTE* blockBytes_ = nullptr;
};

}  // namespace vbhost::basic
