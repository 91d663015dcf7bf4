// Windows' own modules: each export of a module has a name and an ordinal of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "win16/machine.h"

namespace {

using namespace win16;

TEST(SystemModules, EachExportHasANameAndAnOrdinalOfItsOwn) {
    Machine machine;
    for (const char* name : {"KERNEL", "USER", "GDI", "SOUND", "COMM", "MMSYSTEM", "TOOLHELP", "SHELL", "KEYBOARD"}) {
        SCOPED_TRACE(name);
        HINSTANCE instance = machine.loader().LoadLibrary(name);
        ASSERT_GE(instance, 32);
        std::set<std::string> names;
        std::set<WORD> ordinals;
        for (const ExportDefinition& entry : machine.loader().Definition(instance)->exports) {
            EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
            EXPECT_TRUE(ordinals.insert(entry.ordinal).second) << entry.name << " @" << entry.ordinal;
            EXPECT_NE(entry.ordinal, 0) << entry.name;
            EXPECT_EQ(machine.loader().GetProcAddress(instance, "#" + std::to_string(entry.ordinal)),
                      machine.loader().GetProcAddress(instance, entry.name));
        }
    }
}

}  // namespace
