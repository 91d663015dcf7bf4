// The interface between the library and its host, compiled by both sides: the numbered services
// and where the dispatcher is found, the host's messages to control procedures, and the class,
// property and event records with their flag bits, data types and standard codes.
#pragma once
#include <cstddef>

#include "vbapi/types.h"

namespace vbapi {

// Services ----------------------------------------------------------------------------------

// A service stub hands four times its number to the dispatcher.
enum class HostService : WORD {
    RegisterModel = 0,
    DerefControl = 1,
    DefControlProc = 2,
    FireEvent = 3,
    SetProperty = 4,
    GetProperty = 5,
    DerefPropertyText = 8,
    GetControlWindow = 11,
    GetMode = 18,
    GetInstance = 19,
    CreateString = 20,
    SetString = 21,
    FreeString = 22,
    DerefString = 23,
    StringLength = 24,
    TwipsToPixelsX = 28,
    TwipsToPixelsY = 29,
    CreatePicture = 30,
    GetPicture = 31,
};
// The stubs' table runs from 0 to here; the host need not offer every number.
constexpr WORD kLastHostService = 46;

// A service's number with what it takes, in the order the library passes it, and what it gives
// back. The library calls and the host answers each service with exactly this signature, so both
// count the same argument bytes.
template <HostService Number, typename Signature>
struct ServiceDefinition {
    static constexpr HostService kNumber = Number;
    using Type = Signature;
};
using RegisterModelService = ServiceDefinition<HostService::RegisterModel, INT16(HINSTANCE instance, SEGPTR model)>;
using DerefControlService = ServiceDefinition<HostService::DerefControl, SEGPTR(ControlHandle control)>;
using DefControlProcService =
    ServiceDefinition<HostService::DefControlProc,
                      LONG(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam)>;
using FireEventService =
    ServiceDefinition<HostService::FireEvent, INT16(ControlHandle control, INT16 event, SEGPTR parameters)>;
using SetPropertyService =
    ServiceDefinition<HostService::SetProperty, INT16(ControlHandle control, INT16 property, LONG value)>;
using GetPropertyService =
    ServiceDefinition<HostService::GetProperty, INT16(ControlHandle control, INT16 property, SEGPTR result)>;
using DerefPropertyTextService = ServiceDefinition<HostService::DerefPropertyText, SEGPTR(PropertyText text)>;
using GetControlWindowService = ServiceDefinition<HostService::GetControlWindow, WORD(ControlHandle control)>;
using GetModeService = ServiceDefinition<HostService::GetMode, INT16()>;
using GetInstanceService = ServiceDefinition<HostService::GetInstance, HINSTANCE()>;
using CreateStringService = ServiceDefinition<HostService::CreateString, HostString(SEGPTR characters, WORD length)>;
using SetStringService =
    ServiceDefinition<HostService::SetString, INT16(SEGPTR variable, SEGPTR characters, WORD length)>;
// A string the library made and holds no more.
using FreeStringService = ServiceDefinition<HostService::FreeString, INT16(HostString string)>;
using DerefStringService = ServiceDefinition<HostService::DerefString, SEGPTR(HostString string)>;
using StringLengthService = ServiceDefinition<HostService::StringLength, WORD(HostString string)>;
using TwipsToPixelsXService = ServiceDefinition<HostService::TwipsToPixelsX, INT16(LONG twips)>;
using TwipsToPixelsYService = ServiceDefinition<HostService::TwipsToPixelsY, INT16(LONG twips)>;
// The host takes the bitmap as a picture of its own and gives its handle, 0 when it is none.
using CreatePictureService = ServiceDefinition<HostService::CreatePicture, WORD(WORD bitmap)>;
// Fills a PictureInfo for the picture's handle: 0, or 1 for a handle that is no picture.
using GetPictureService = ServiceDefinition<HostService::GetPicture, INT16(WORD picture, SEGPTR info)>;

// The host keeps its dispatcher's far address at this offset of its stack segment.
constexpr WORD kDispatcherSlot = 0x20;

// What HostGetMode answers while the program runs; every other mode is design time.
constexpr INT16 kHostModeRunning = 2;

// The host's messages to a control procedure ------------------------------------------------

// Once the control is loaded and its properties set, to classes with kClassWantsLoaded.
constexpr WORD kControlLoadedMessage = 0x1001;
// Before its properties are set, to classes with kClassWantsInitialise.
constexpr WORD kControlInitialiseMessage = 0x1002;
// The program reads a property the control answers for (kPropertyControlReads, and every
// element of an array): wParam its number, lParam the far address of a PropertyRequest, whose
// value the control fills in (a text as a HostString of its own making, which the host takes).
// The control answers 0, or a Visual Basic error number.
constexpr WORD kPropertyReadMessage = 0x1003;
// A property has been assigned: wParam its number, lParam the new value (of an array, the far
// address of a PropertyRequest with the element's index). The control answers 0, or a Visual
// Basic error number for the program's statement that assigned it.
constexpr WORD kPropertyChangedMessage = 0x1005;
// The form file gives a kPropertyControlLoads property: wParam its number, lParam the far address
// of a StashedBytes record of the stash from the entry's offset on. The control answers 0, or a
// Visual Basic error number when the bytes are none of its.
constexpr WORD kPropertyLoadMessage = 0x1007;
// A program calls a list method of a control whose class has kClassTakesListMethods: wParam the
// ListMethod, lParam the far address of its ListMethodArguments. The control answers 0, or a
// Visual Basic error number.
constexpr WORD kListMethodMessage = 0x100A;
enum class ListMethod : WORD { AddItem = 1, RemoveItem = 2, Clear = 3 };
// The parent's scroll notification, forwarded: wParam the scroll code, lParam's low word the
// scroll box position.
constexpr WORD kScrollNotificationMessage = 0x2114;

// Class records -----------------------------------------------------------------------------

constexpr WORD kModelVersion = 0x0100;

// Class flags.
constexpr DWORD kClassWantsInitialise = 0x10;
constexpr DWORD kClassWantsLoaded = 0x20;
// Carried for the host's own use; the library's code does not act on it.
constexpr DWORD kClassHostFlag02 = 0x02;
// The control's window holds controls of the form file's own, as a frame does.
constexpr DWORD kClassHoldsControls = 0x08;
// Seen only at design time: a running program never shows the window (a dialog's stand-in).
constexpr DWORD kClassInvisibleAtRun = 0x80;
// Takes the list methods AddItem, RemoveItem and Clear, as a list box does.
constexpr DWORD kClassTakesListMethods = 0x1000;

// The low byte of a property's flags: its data type, which fixes its width in the private data
// block.
enum class PropertyType : BYTE {
    Text = 1,  // a PropertyText, 32 bits
    Integer = 2,
    Long = 3,
    Boolean = 4,
    Colour = 5,      // an RGB value, or a system colour (0x800000nn), 32 bits
    Enumerated = 6,  // 8 bits, with value texts
    Single = 7,      // a Single's bits, 32 bits
    Picture = 12,    // the 16-bit handle of a picture the host holds, 0 for none
};
constexpr DWORD kPropertyTypeMask = 0xFF;

constexpr BYTE PropertyDataBytes(PropertyType type) {
    switch (type) {
    case PropertyType::Enumerated: return 1;
    case PropertyType::Integer:
    case PropertyType::Boolean:
    case PropertyType::Picture: return 2;
    case PropertyType::Text:
    case PropertyType::Long:
    case PropertyType::Colour:
    case PropertyType::Single: return 4;
    }
    return 4;
}

// Property flags above the data type.
constexpr DWORD kPropertyHostStores = 0x200;   // the host writes an assigned value into the block
constexpr DWORD kPropertyHostReports = 0x400;  // the host sends kPropertyChangedMessage after assigning
constexpr DWORD kPropertyHostReads = 0x2000;   // the host reads the value at the data offset
// The host asks the control for the value with kPropertyReadMessage.
constexpr DWORD kPropertyControlReads = 0x4000;
// Indexed (Outline1.List(3)): the host keeps no element, reading each with kPropertyReadMessage
// and reporting each assignment with kPropertyChangedMessage.
constexpr DWORD kPropertyArray = 0x100;
// The program reads it and never assigns it.
constexpr DWORD kPropertyReadOnly = 0x40000;
// Its form-file value is an entry of the form's stash in the control's own layout, handed to it
// with kPropertyLoadMessage.
constexpr DWORD kPropertyControlLoads = 0x80000;
// Carried for the host's own use; the library's code does not act on them.
constexpr DWORD kPropertyHostFlag0800 = 0x800;
constexpr DWORD kPropertyHostFlag1000 = 0x1000;
constexpr DWORD kPropertyHostFlag10000 = 0x10000;

constexpr DWORD PropertyFlags(PropertyType type, DWORD bits) { return static_cast<DWORD>(type) | bits; }

// The host's standard properties as a class's property list names them, by what this host
// makes of them.
enum class StandardPropertyCode : INT16 {
    Name = -1,
    Index = -2,
    BackColor = -4,
    ForeColor = -5,
    Left = -6,
    Top = -7,
    Width = -8,
    Height = -9,
    Enabled = -10,
    Visible = -11,
    MousePointer = -12,
    Caption = -13,
    FontName = -14,
    FontBold = -15,
    FontItalic = -16,
    FontStrikethru = -17,
    FontUnderline = -18,
    FontSize = -19,
    TabIndex = -20,
    Parent = -21,
    DragMode = -22,
    DragIcon = -23,
    TabStop = -25,
    Tag = -26,
    Text = -28,
    HelpContextID = -30,
    Align = -37,
};

// The host raises these for a control whose list names them, from what its control procedure
// passes on to HostDefControlProc.
enum class StandardEventCode : INT16 {
    Click = -1,
    DblClick = -2,
    DragDrop = -3,
    DragOver = -4,
    GotFocus = -5,
    KeyDown = -6,
    KeyPress = -7,
    KeyUp = -8,
    LostFocus = -9,
    MouseDown = -10,
    MouseMove = -11,
    MouseUp = -12,
};

// A String is passed as the HostString the control made for it, which the control releases.
enum class EventParameterType : BYTE { Integer = 1, Long = 2, String = 3 };

// Little-endian, no padding: the layout the host reads. Text and list fields are offsets within
// the record's segment, 0 for none. A list is an array of words ended by 0, each a record's offset
// or a standard code.
#pragma pack(push, 1)
struct ControlModel {
    WORD version;
    DWORD classFlags;
    SEGPTR controlProcedure;  // written by the loader's fix-up when the module is loaded
    WORD windowClassStyle;
    DWORD windowStyle;
    WORD privateDataSize;
    WORD toolboxBitmap;
    WORD defaultControlName;
    WORD windowClassName;
    WORD parentWindowClassName;
    WORD propertyList;
    WORD eventList;
    BYTE defaultProperty;
    BYTE defaultEvent;
};

struct PropertyInfo {
    WORD name;
    DWORD flags;  // low byte: the data type
    BYTE dataOffset;
    BYTE reserved1;
    DWORD defaultValue;
    WORD enumerationTexts;  // zero-terminated texts ended by an empty one
    BYTE highestEnumeratedValue;
    BYTE reserved2;
};

// FireEvent's parameters are a block of far pointers to the values, the last parameter's first.
struct EventInfo {
    WORD name;
    WORD parameterCount;
    WORD parameterWords;
    WORD parameterTypes;        // a byte per parameter, an EventParameterType
    WORD parameterDescription;  // "Value As Integer", as the program's procedure declares them
    DWORD flags;
};

// What kPropertyReadMessage asks for and what an array's assignment reports: the value in the
// property's width (a 16-bit one in the low word), and the element's index.
struct PropertyRequest {
    DWORD value;
    INT16 index;
};

// AddItem item[, index]: `text` the far address of the item's zero-terminated characters;
// RemoveItem index. `count` the arguments the program gave.
struct ListMethodArguments {
    WORD count;
    SEGPTR text;
    INT16 index;
};

struct StashedBytes {
    SEGPTR bytes;
    WORD length;
};

enum class PictureType : BYTE { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

// A picture as HostGetPicture describes it: a bitmap's image, an icon's image and its mask
// (white where the screen shows through), a metafile's handle, and the size it shows at.
struct PictureInfo {
    PictureType type;
    BYTE reserved;
    WORD image;
    WORD mask;
    WORD metafile;
    INT16 width;
    INT16 height;
};
#pragma pack(pop)

static_assert(sizeof(ControlModel) == 32);
static_assert(offsetof(ControlModel, classFlags) == 2);
static_assert(offsetof(ControlModel, controlProcedure) == 6);
static_assert(offsetof(ControlModel, windowClassStyle) == 10);
static_assert(offsetof(ControlModel, windowStyle) == 12);
static_assert(offsetof(ControlModel, privateDataSize) == 16);
static_assert(offsetof(ControlModel, toolboxBitmap) == 18);
static_assert(offsetof(ControlModel, defaultControlName) == 20);
static_assert(offsetof(ControlModel, windowClassName) == 22);
static_assert(offsetof(ControlModel, parentWindowClassName) == 24);
static_assert(offsetof(ControlModel, propertyList) == 26);
static_assert(offsetof(ControlModel, eventList) == 28);
static_assert(offsetof(ControlModel, defaultProperty) == 30);
static_assert(offsetof(ControlModel, defaultEvent) == 31);

static_assert(sizeof(PropertyInfo) == 16);
static_assert(offsetof(PropertyInfo, flags) == 2);
static_assert(offsetof(PropertyInfo, dataOffset) == 6);
static_assert(offsetof(PropertyInfo, defaultValue) == 8);
static_assert(offsetof(PropertyInfo, enumerationTexts) == 12);
static_assert(offsetof(PropertyInfo, highestEnumeratedValue) == 14);

static_assert(sizeof(PropertyRequest) == 6);
static_assert(sizeof(StashedBytes) == 6);
static_assert(sizeof(ListMethodArguments) == 8);
static_assert(sizeof(PictureInfo) == 12);
static_assert(offsetof(PictureInfo, image) == 2);
static_assert(offsetof(PictureInfo, width) == 8);

static_assert(sizeof(EventInfo) == 14);
static_assert(offsetof(EventInfo, parameterCount) == 2);
static_assert(offsetof(EventInfo, parameterWords) == 4);
static_assert(offsetof(EventInfo, parameterTypes) == 6);
static_assert(offsetof(EventInfo, parameterDescription) == 8);
static_assert(offsetof(EventInfo, flags) == 10);

}  // namespace vbapi
