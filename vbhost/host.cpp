#include "vbhost/host.h"

#include "vbapi/host_interface.h"
#include "vbhost/forms/forms.h"
#include "vbhost/library_declarations.h"
#include "vbhost/source_text.h"
#include "vbx/control_libraries.h"
#include "vudazo/frame/export_table.h"
#include "win16/faults.h"
#include "win16/memory/far_memory.h"

namespace vbhost {

using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

namespace {

constexpr DWORD kStackSize = 0x8000;

bool IsNumber(BaseType base) {
    return base == BaseType::Integer || base == BaseType::Long || base == BaseType::Single ||
           base == BaseType::Double || base == BaseType::Currency;
}

}  // namespace

// Strings that a call makes for fixed-length strings, copied back and released after it.
class Host::CallTemporaries {
public:
    explicit CallTemporaries(Host& host) : host_(host) {}
    ~CallTemporaries() {
        for (const Temporary& temporary : temporaries_) host_.strings_.Release(temporary.string);
    }
    CallTemporaries(const CallTemporaries&) = delete;
    CallTemporaries& operator=(const CallTemporaries&) = delete;

    HostString StringFor(const Variable& fixed, bool copyBack) {
        HostString string = host_.strings_.Create(AsString(host_.memory_.Read(fixed)));
        if (string == HostString{}) throw CallError("Out of string space", CallError::Kind::OutOfStringSpace);
        temporaries_.push_back({string, fixed, copyBack});
        return string;
    }
    void CopyBack() {
        for (const Temporary& temporary : temporaries_)
            if (temporary.copyBack)
                host_.memory_.WriteElement(temporary.fixed, 0, Value{host_.strings_.Read(temporary.string)});
    }

private:
    struct Temporary {
        HostString string;
        Variable fixed;
        bool copyBack;
    };
    Host& host_;
    std::vector<Temporary> temporaries_;
};

Host::Host(win16::Machine& machine)
    : machine_(machine), strings_(machine.selectors()), memory_(machine.selectors(), strings_), services_(strings_) {
    stackSegment_ = machine.selectors().Allocate(kStackSize, "program stack");
    machine.registers().ss = stackSegment_;
    machine.registers().ds = stackSegment_;
    machine.registers().sp = static_cast<WORD>(kStackSize - 2);
    dispatcherThunk_ =
        machine.thunks().Create(win16::Thunk{&ServiceDispatcher::Entry, &services_, win16::kVariableArgumentBytes, 0});
    win16::FarWriteDword(win16::MAKESEGPTR(stackSegment_, vbapi::kDispatcherSlot), dispatcherThunk_);
    services_.programInstance = stackSegment_;  // a program's instance handle is its data segment
    task_ = win16::StartProgramTask(machine, services_.programInstance, stackSegment_);

    machine.loader().Register(vudazo::ModuleDefinition());
    vbx::RegisterControlLibraries(machine.loader());
    library_ = machine.loader().LoadLibrary("VUDAZO");
    if (library_ < 32) throw std::runtime_error("the library VUDAZO could not be loaded");
    forms_ = std::make_unique<Forms>(FormsContext{machine, services_, library_, services_.programInstance});
    services_.AttachForms(forms_.get());
}

Host::~Host() {
    // Forms first: unloading them sends their controls' last messages into the library, which
    // still reaches them through the services.
    forms_.reset();
    services_.AttachForms(nullptr);
    for (const auto& [name, instance] : declaredLibraries_)
        if (instance >= 32) machine_.loader().FreeLibrary(instance);
    machine_.loader().FreeLibrary(library_);
    win16::EndProgramTask(machine_, task_);
    machine_.thunks().Destroy(dispatcherThunk_);
    machine_.selectors().Free(stackSegment_);
}

const Declaration& Host::Declare(std::string_view text) {
    return Add(ParseDeclare(text, [this](std::string_view name) { return FindRecordType(name); }));
}

const Declaration& Host::Add(Declaration declaration) {
    declaration.entry = ExportAddress(declaration);
    return declarations_[UpperCase(declaration.name)] = std::move(declaration);
}

win16::HINSTANCE Host::LibraryInstance(std::string_view library) const {
    std::string name = win16::ModuleNameOf(library);
    if (name == "VUDAZO") return library_;
    auto found = declaredLibraries_.find(name);
    return found == declaredLibraries_.end() || found->second < 32 ? 0 : found->second;
}

win16::FARPROC Host::ExportAddress(const Declaration& declaration) {
    std::string name = win16::ModuleNameOf(declaration.library);
    if (name != "VUDAZO" && !declaredLibraries_.contains(name))
        declaredLibraries_[name] = machine_.loader().LoadLibrary(name);
    win16::HINSTANCE instance = LibraryInstance(declaration.library);
    return instance == 0 ? 0 : machine_.loader().GetProcAddress(instance, declaration.ExportName());
}

const RecordType& Host::DefineType(std::string_view text) {
    const RecordType& record = programRecordTypes_.emplace_back(
        ParseType(text, [this](std::string_view name) { return FindRecordType(name); }));
    recordTypes_[UpperCase(record.name)] = &record;
    return record;
}

const Declaration* Host::FindDeclaration(std::string_view name) {
    auto found = declarations_.find(UpperCase(name));
    if (found != declarations_.end()) return &found->second;
    const Declaration* library = LibraryDeclaration(name);
    return library == nullptr ? nullptr : &Add(*library);
}

const RecordType* Host::FindRecordType(std::string_view name) const {
    auto found = recordTypes_.find(UpperCase(name));
    return found == recordTypes_.end() ? LibraryRecordType(name) : found->second;
}

std::optional<Value> Host::Call(const Declaration& declaration, std::span<const Variable> arguments) {
    if (arguments.size() != declaration.parameters.size())
        throw CallError("Wrong number of arguments for " + declaration.name);
    if (declaration.entry == 0)
        throw CallError("Specified DLL function not found: " + declaration.ExportName() + " in " + declaration.library);
    CallTemporaries temporaries(*this);
    PushedWords pushed;
    for (size_t i = 0; i < arguments.size(); ++i)
        PushArgument(declaration.parameters[i], arguments[i], temporaries, pushed);
    DWORD dxax;
    try {
        dxax = win16::CallFarProcedure(declaration.entry, pushed.Stack());
    } catch (const win16::CallingConventionFault&) {
        throw CallError("Bad DLL calling convention", CallError::Kind::CallingConvention);
    } catch (const win16::GeneralProtectionFault& fault) {
        throw CallError(std::string(fault.what()) + " in " + declaration.name, CallError::Kind::Fault);
    }
    temporaries.CopyBack();
    if (!declaration.isFunction) return std::nullopt;
    return ReadResult(declaration.result, dxax);
}

void Host::PushArgument(const Parameter& parameter, const Variable& argument, CallTemporaries& temporaries,
                        PushedWords& words) {
    const TypeRef& type = parameter.type;
    const TypeRef& given = argument.type;
    auto mismatch = [&] {
        return CallError("ByRef argument type mismatch: " + parameter.name + " As " + TypeName(type) + " given " +
                         TypeName(given));
    };
    if (parameter.passing == Passing::ByVal && IsNumber(type.base)) {
        if (given == type) {
            words.PushValue(machine_.selectors().Bytes(argument.address, SizeOf(type)));
        } else {  // converted as Visual Basic converts a value for a ByVal parameter
            AllocationScope scope(memory_);
            Variable converted = scope.Allocate(type, 1, false);
            memory_.WriteElement(converted, 0, memory_.ReadElement(argument, 0));
            words.PushValue(machine_.selectors().Bytes(converted.address, SizeOf(type)));
        }
        return;
    }
    if (parameter.passing == Passing::ByVal && type.base == BaseType::Any) {  // ByVal written at the call
        if (IsNumber(given.base)) words.PushValue(machine_.selectors().Bytes(argument.address, SizeOf(given)));
        else if (given.base == BaseType::String)
            words.PushDword(GuardedCharacters(vbapi::StringAtSlot(argument.address)));
        else if (given.base == BaseType::FixedString)
            words.PushDword(GuardedCharacters(temporaries.StringFor(argument, false)));
        else throw CallError("ByVal cannot pass " + parameter.name + " given " + TypeName(given));
        return;
    }
    if (parameter.passing == Passing::ByVal && type.base == BaseType::String) {
        if (given.base == BaseType::String) words.PushDword(strings_.Characters(vbapi::StringAtSlot(argument.address)));
        else if (given.base == BaseType::FixedString)
            words.PushDword(strings_.Characters(temporaries.StringFor(argument, false)));
        else throw CallError("Type mismatch: " + parameter.name + " As String given " + TypeName(given));
        return;
    }
    if (type.base == BaseType::Control) {
        if (given.base != BaseType::Control) throw mismatch();
        words.PushDword(win16::FarReadDword(argument.address));
        return;
    }
    // By reference: the far address of the variable (a String variable's is its HostString).
    if (type.base == BaseType::String) {
        if (given.base == BaseType::String) words.PushDword(argument.address);
        else if (given.base == BaseType::FixedString)
            words.PushDword(static_cast<DWORD>(temporaries.StringFor(argument, true)));
        else throw mismatch();
        return;
    }
    if (type.base == BaseType::Any) {
        words.PushDword(given.base == BaseType::String ? GuardedCharacters(vbapi::StringAtSlot(argument.address))
                                                       : argument.address);
        return;
    }
    if (!(given == type)) throw mismatch();
    words.PushDword(argument.address);
}

// A library that writes more than the string holds faults there, before it reaches the string
// space's own words or the strings next to it.
SEGPTR Host::GuardedCharacters(HostString string) {
    SEGPTR characters = strings_.GuardedCharacters(string);
    if (characters == 0) throw CallError("Out of memory");
    return characters;
}

void Host::PushedWords::Push(WORD word) {
    if (count == words.size()) throw CallError("Too many arguments");
    words[words.size() - ++count] = word;
}

void Host::PushedWords::PushDword(DWORD value) {
    Push(win16::HIWORD(value));
    Push(win16::LOWORD(value));
}

// Pushed from the high word down, so the low word ends up at the lowest address.
void Host::PushedWords::PushValue(std::span<const win16::BYTE> bytes) {
    for (size_t word = bytes.size() / 2; word > 0; --word)
        Push(static_cast<WORD>(bytes[2 * word - 2] | (bytes[2 * word - 1] << 8)));
}

Value Host::ReadResult(const TypeRef& type, DWORD dxax) {
    switch (type.base) {
    case BaseType::Integer: return Value{static_cast<int16_t>(win16::LOWORD(dxax))};
    case BaseType::Long: return Value{static_cast<int32_t>(dxax)};
    case BaseType::String: {
        const HostString string{dxax};
        if (!strings_.IsString(string))
            throw CallError("the function returned no valid string", CallError::Kind::Fault);
        Value text{strings_.Read(string)};
        strings_.Release(string);
        return text;
    }
    default: throw CallError("a DLL function cannot return " + TypeName(type));
    }
}

}  // namespace vbhost
