// The toggle states of the four lock keys, read and set through the Windows key-state table.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 KEYLOCKC();
INT16 KEYLOCKN();
INT16 KEYLOCKS();
INT16 KEYLOCKI();

void KBCAPSON();
void KBCAPSOFF();
void KBNUMSON();
void KBNUMSOFF();
void KBSCRLON();
void KBSCRLOFF();
void KBINSON();
void KBINSOFF();

}  // namespace vudazo
