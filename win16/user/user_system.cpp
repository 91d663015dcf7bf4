#include "win16/user/user_system.h"

namespace win16 {

User::User(Machine& machine) : machine_(machine) { (void)machine_; }
User::~User() = default;

}  // namespace win16
