// The serial functions called from a program: COM1 is a pseudo-terminal whose other end the test
// holds, as a modem would, so that the bytes the program sends and receives cross a real line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/vbhost/basic_fixture.h"
#include "win16/dos/unique_fd.h"

namespace {

// A pseudo-terminal: the far end's descriptor, and the name of the end a program opens.
struct PseudoTerminal {
    PseudoTerminal() : farEnd(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (!farEnd || grantpt(farEnd.get()) != 0 || unlockpt(farEnd.get()) != 0) return;
        name = ptsname(farEnd.get());
        // Held open by the test too, so that it can see what waits for the program unread.
        nearEnd = win16::UniqueFd(open(name.c_str(), O_RDWR | O_NOCTTY));
        termios raw{};
        tcgetattr(farEnd.get(), &raw);
        cfmakeraw(&raw);
        tcsetattr(farEnd.get(), TCSANOW, &raw);
    }
    // What the program sent, `count` bytes, waiting for them as the line brings them.
    std::string Receive(size_t count) const {
        std::string got;
        while (got.size() < count && Readable(farEnd.get())) {
            char buffer[64];
            ssize_t n = read(farEnd.get(), buffer, std::min(sizeof buffer, count - got.size()));
            if (n <= 0) break;
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }
    // Sends bytes to the program and waits until they have reached its end of the line.
    void Send(const std::string& bytes) const {
        ASSERT_EQ(write(farEnd.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        EXPECT_TRUE(Readable(nearEnd.get()));
    }
    static bool Readable(int descriptor) {
        pollfd waiting{descriptor, POLLIN, 0};
        return poll(&waiting, 1, 10000) == 1;
    }
    win16::UniqueFd farEnd;
    win16::UniqueFd nearEnd;
    std::string name;
};

constexpr const char* kSerial = R"(Type DCB
    Id As String * 1
    BaudRate As Integer
    ByteSize As String * 1
    Parity As String * 1
    StopBits As String * 1
    RlsTimeout As Integer
    CtsTimeout As Integer
    DsrTimeout As Integer
    Bits1 As String * 1
    Bits2 As String * 1
    XonChar As String * 1
    XoffChar As String * 1
    XonLim As Integer
    XoffLim As Integer
    PeChar As String * 1
    EofChar As String * 1
    EvtChar As String * 1
    TxDelay As Integer
End Type
Type COMSTAT
    Bits As String * 1
    cbInQue As Integer
    cbOutQue As Integer
End Type
Declare Function OpenComm Lib "User" (ByVal lpComName As String, ByVal wInQueue As Integer, ByVal wOutQueue As Integer) As Integer
Declare Function CloseComm Lib "User" (ByVal nCid As Integer) As Integer
Declare Function ReadComm Lib "User" (ByVal nCid As Integer, ByVal lpBuf As String, ByVal nSize As Integer) As Integer
Declare Function WriteComm Lib "User" (ByVal nCid As Integer, ByVal lpBuf As String, ByVal nSize As Integer) As Integer
Declare Function GetCommState Lib "User" (ByVal nCid As Integer, lpDCB As DCB) As Integer
Declare Function SetCommState Lib "User" (lpDCB As DCB) As Integer
Declare Function BuildCommDCB Lib "User" (ByVal lpDef As String, lpDCB As DCB) As Integer
Declare Function GetCommError Lib "User" (ByVal nCid As Integer, lpStat As COMSTAT) As Integer
Declare Function UngetCommChar Lib "User" (ByVal nCid As Integer, ByVal cChar As Integer) As Integer
Declare Function TransmitCommChar Lib "User" (ByVal nCid As Integer, ByVal cChar As Integer) As Integer
Declare Function FlushComm Lib "User" (ByVal nCid As Integer, ByVal nQueue As Integer) As Integer
Declare Function GetCommEventMask Lib "User" (ByVal nCid As Integer, ByVal nEvtMask As Integer) As Integer
Declare Function SetCommEventMask Lib "User" (ByVal nCid As Integer, ByVal nEvtMask As Integer) As Long
Declare Function EscapeCommFunction Lib "User" (ByVal nCid As Integer, ByVal nFunc As Integer) As Integer
)";

// Made before the machine, which maps it.
struct Modem {
    PseudoTerminal modem;
};

class SerialPorts : protected Modem, public BasicFixture {
protected:
    SerialPorts() : BasicFixture([this](win16::MachineConfiguration& c) { c.comm.ports[0] = modem.name; }) {}
};

TEST_F(SerialPorts, AProgramSendsAndReceivesBytesOverCom1) {
    ASSERT_FALSE(modem.name.empty());
    surroundings.onDoEvents = [this] {
        EXPECT_EQ(modem.Receive(5), "ATZ\r!");
        modem.Send("OK\r\n");
    };
    EXPECT_EQ(RunModule(std::string(kSerial) + R"(Sub Main ()
cid% = OpenComm("COM1", 1024, 128)
Dim d As DCB
x% = GetCommState(cid%, d)
Debug.Print cid%; d.BaudRate; Asc(d.ByteSize); BuildCommDCB("COM1:2400,e,7,1", d); SetCommState(d)
Debug.Print WriteComm(cid%, "ATZ" + Chr$(13), 4); TransmitCommChar(cid%, Asc("!"))
DoEvents
Dim s As COMSTAT
Debug.Print GetCommError(cid%, s); s.cbInQue; GetCommEventMask(cid%, 1)
w& = SetCommEventMask(cid%, 1 + 4)
Debug.Print GetCommEventMask(cid%, 1 + 4)
b$ = Space$(3)
n% = ReadComm(cid%, b$, 3)
Debug.Print n%; b$; UngetCommChar(cid%, 65); UngetCommChar(cid%, 66)
n% = ReadComm(cid%, b$, 3)
Debug.Print n%; Left$(b$, n%); FlushComm(cid%, 1); ReadComm(cid%, b$, 3)
Debug.Print CloseComm(cid%); CloseComm(cid%)
End Sub
)"),
              " 0  9600  8  0  0 \n 4  0 \n 0  4  0 \n 5 \n 3 OK\r 0 -1 \n 2 A\n 0  0 \n 0 -1 \n");
    termios line{};
    ASSERT_EQ(tcgetattr(modem.nearEnd.get(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), B2400);  // a pseudo-terminal keeps the speed, and eight bits without parity
}

struct OpenCase {
    const char* what;
    const char* call;
    int result;
};

TEST_F(SerialPorts, OpenCommAnswersAsAMachineWithoutThePortsItHasNot) {
    constexpr OpenCase kCases[] = {
        {"a port with no host device", "OpenComm(\"COM2\", 100, 100)", -10},
        {"a port beyond the four", "OpenComm(\"COM5:\", 100, 100)", -1},
        {"a name that is no port", "OpenComm(\"MODEM\", 100, 100)", -1},
        {"queues of no size", "OpenComm(\"COM1\", 0, 100)", -4},
    };
    for (const OpenCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunModule(std::string(kSerial) + "Sub Main ()\nDebug.Print " + c.call + "\nEnd Sub\n"),
                  (c.result < 0 ? "" : " ") + std::to_string(c.result) + " \n");
    }
    EXPECT_EQ(RunModule(std::string(kSerial) +
                        "Sub Main ()\nDebug.Print OpenComm(\"com1:\", 10, 10); OpenComm(\"COM1\", 10, 10)\nEnd Sub\n"),
              " 0 -2 \n");
}

TEST_F(SerialPorts, BuildCommDcbReadsWhatModeTakesAndChangesNothingForATextItRefuses) {
    constexpr const char* kShow =
        "Sub Show (t$)\nDim d As DCB\nd.BaudRate = 1234\nr% = BuildCommDCB(t$, d)\n"
        "Debug.Print r%; Asc(d.Id + Chr$(0)); d.BaudRate; Asc(d.ByteSize + Chr$(0)); Asc(d.Parity + Chr$(0)); "
        "Asc(d.StopBits + Chr$(0)); Asc(d.Bits2 + Chr$(0))\nEnd Sub\n";
    EXPECT_EQ(RunModule(std::string(kSerial) + kShow + R"(Sub Main ()
Show "COM2:96,n,8,1"
Show "com1:19200,O,7,2,x"
Show "COM3:1200"
Show "COM1:9600,q,8,1"
Show "LPT1:9600,n,8,1"
Show "COM1:38400,n,8,1.5,p"
End Sub
)"),
              " 0  1  9600  8  0  0  0 \n 0  0  19200  7  1  2  3 \n 0  2  1200  0  0  0  0 \n"
              "-1  0  1234  0  0  0  0 \n-1  0  1234  0  0  0  0 \n 0  0 -229  8  0  1  64 \n");
}

}  // namespace
