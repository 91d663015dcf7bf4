// The words of Visual Basic 3.0's tokenized code. A word's low ten bits are its opcode, the high
// six a parameter (a type character, a small number, a line's indentation). Code is kept in the
// order of a stack machine: an operator's operands come before it, a statement's expressions
// before the statement. Every opcode here was met in programs saved by Visual Basic 3.0; the
// operands of each follow the family's public description of the QuickBASIC binary format.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vbhost::tokenized {

constexpr uint16_t kOpcodeMask = 0x03FF;
constexpr int kParameterShift = 10;

enum Opcode : uint16_t {
    kNewLine = 0x000,             // parameter: spaces before the line's first character
    kNewLineIndented = 0x001,     // word: the spaces, for lines indented further
    kLabelledLine = 0x004,        // link, label
    kLabelledLineSpaced = 0x005,  // link, label, column of what follows
    kColon = 0x006,
    kColonAtColumn = 0x007,  // column
    kEndOfCode = 0x008,
    kEndOfCodeMark = 0x009,
    kVariable = 0x00B,             // name; parameter: type character
    kAssign = 0x00C,               // value; name
    kDeclared = 0x00D,             // [As clause]; name
    kCallOrIndex = 0x00E,          // arguments; count (8000: no parentheses), name
    kAssignIndexed = 0x00F,        // value, indexes; count, name
    kDeclaredArray = 0x010,        // bound pairs, [As clause]; twice the count, name
    kMember = 0x011,               // object; name
    kAssignMember = 0x012,         // value, object; name
    kMemberIndexed = 0x013,        // indexes, object; count, name
    kAssignMemberIndexed = 0x014,  // value, indexes, object; count, name
    kAsType = 0x016,               // built-in type, column of As
    kDefaultLowerBound = 0x017,
    kCodeStart = 0x018,
    kDefType = 0x019,  // link, letters and type as a long
    kReDim = 0x01A,
    kConst = 0x01D,
    kGlobalConst = 0x01E,
    kCall = 0x023,     // arguments; count, name
    kCallSub = 0x024,  // arguments; count, name
    kCaseElse = 0x025,
    kCase = 0x026,
    kCaseTo = 0x027,
    kCaseIs = 0x028,  // six of them: = < > <= >= <>
    kDeclare = 0x02E,
    kDo = 0x02F,
    kDoUntil = 0x030,
    kDoWhile = 0x031,
    kElse = 0x032,
    kElseIf = 0x036,
    kEnd = 0x037,
    kEndIf = 0x038,
    kEndProcedure = 0x039,
    kEndSelect = 0x03A,
    kExitDo = 0x03B,
    kExitFor = 0x03C,
    kExitProcedure = 0x03D,
    kFor = 0x03E,
    kForStep = 0x03F,
    kFunction = 0x040,
    kGoSub = 0x041,
    kGoTo = 0x043,
    kIfThen = 0x045,       // a statement follows on the line
    kIfThenLabel = 0x046,  // label
    kIfBlock = 0x049,
    kLoop = 0x04A,
    kNext = 0x04D,
    kNextVariable = 0x04E,
    kOnErrorGoTo = 0x04F,  // label, FFFF for 0, FFFE for Resume Next
    kOnGoTo = 0x051,       // twice the count, labels
    kResume = 0x052,
    kResumeLabel = 0x053,
    kResumeNext = 0x054,
    kReturn = 0x055,
    kSelectCase = 0x056,
    kSub = 0x058,
    kPrintFile = 0x05B,  // file number; 0077 0078 follow
    kCircleAspect = 0x05C,
    kPoint = 0x060,    // x, y: the first point of a graphics method
    kPointTo = 0x062,  // x, y: -(x, y)
    kMethodObject = 0x065,
    kGraphicsObject = 0x066,
    kInputFile = 0x067,
    kInputEnd = 0x068,
    kFileNumber = 0x069,
    kPrintTab = 0x06F,
    kPrintSemicolon = 0x071,
    kPrintEnd = 0x072,
    kPrintItemComma = 0x073,
    kPrintItemSemicolon = 0x074,
    kPrintItem = 0x075,
    kComment = 0x076,
    kImplicitObject = 0x077,
    kMethodStatement = 0x078,
    kCircle = 0x07A,
    kClose = 0x07B,  // count
    kCls = 0x07C,
    kErase = 0x07E,
    kError = 0x07F,
    kGetRecord = 0x080,  // word
    kInputItem = 0x082,
    kKill = 0x083,
    kLine = 0x084,        // 0 none, 1 B, 2 BF
    kLineColour = 0x085,  // the same
    kLineInput = 0x087,   // word
    kMidAssign3 = 0x08B,  // parameter 20: Mid$
    kOpen = 0x08E,        // mode bits
    kPSet = 0x092,
    kPutRecord = 0x094,  // word
    kRandomize = 0x096,
    kScale = 0x0A0,
    kWrite = 0x0A2,
    kTypeConversion = 0x0AB,  // parameter: the type; 26 marks the function before as the $ one
    kLen = 0x0C2,             // word
    kSmallInteger = 0x0E4,    // parameter: the value 0 to 10
    kInteger = 0x0E5,
    kLong = 0x0E6,
    kHexInteger = 0x0E7,
    kHexLong = 0x0E8,
    kDouble = 0x0EC,
    kText = 0x0ED,  // size, link, length, characters, a zero, even
    kParenthesis = 0x0EE,
    kMissingArgument = 0x0F2,
    kNegate = 0x0F9,
    kDim = 0x0FC,
    kGlobal = 0x116,
    kStatic = 0x117,
    kLibraryCall = 0x11A,  // number (8000: with parentheses), count
    kMethod = 0x11B,       // number (C000: with parentheses), count
    kMissingText = 0x11E,  // an argument left out that would be a text; kMissingArgument a number
    kMsgBox = 0x126,
    kMsgBoxFunction = 0x127,
    kOptionBase = 0x136,
    kReDimPreserve = 0x144,
};

// The high bits of a method's number when it is called as a function, with parentheses.
constexpr uint16_t kMethodFunction = 0xC000;
constexpr uint16_t kStringFunctionMark = kTypeConversion | (0x26 << kParameterShift);

}  // namespace vbhost::tokenized
