// `vudazo convert`: forms and modules saved in binary written as Save As Text gave them; text
// copied as it is, so that converting again changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"
#include "tests/vbhost/binary_fixtures.h"
#include "vbhost/forms/binary_form.h"
#include "vbhost/tokenized/tokenized_module.h"

namespace {

namespace fs = std::filesystem;

class VudazoConvertTest : public ::testing::Test {
protected:
    std::string Path(const fs::path& name) const { return (folder.path() / name).string(); }
    void Write(const fs::path& name, const std::string& bytes) const {
        fs::create_directories(folder.path() / name.parent_path());
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const fs::path& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The output with the folder's path taken out of it.
    std::string Plain(std::string text) const {
        const std::string prefix = folder.path().string() + "/";
        for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
            text.erase(at, prefix.size());
        return text;
    }
    void WriteBinaryOrders(const fs::path& name) const {
        vbhost::FormFile form = vbhost::ParseFormFile(binary_fixtures::kOrdersForm, name.string());
        form.stash = binary_fixtures::OrdersStash();
        Write(name, vbhost::WriteBinaryForm(form, name.string()));
    }

    TemporaryFolder folder;
};

TEST_F(VudazoConvertTest, WritesBinaryFilesAsTextAndTextAsItIsSoThatAgainChangesNothing) {
    WriteBinaryOrders("in/ORDERS.FRM");
    Write("in/COUNT.BAS", vbhost::tokenized::TokenizedModule(binary_fixtures::kCountModule, "COUNT.BAS"));
    const std::string text = "VERSION 2.00\r\nBegin Form Plain\r\nEnd\r\n";
    Write("in/PLAIN.FRM", text);
    Write("in/PLAIN.FRX", "kept");
    Output run = Vudazo(
        {"convert", Path("in/ORDERS.FRM"), Path("in/COUNT.BAS"), Path("in/PLAIN.FRM"), "--to-text", Path("out")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Plain(run.out),
              "in/ORDERS.FRM: binary form, written as text\nin/COUNT.BAS: binary module, written as text\n"
              "in/PLAIN.FRM: text, copied\n");
    EXPECT_EQ(Read("out/ORDERS.FRM"), binary_fixtures::kOrdersForm);
    EXPECT_EQ(Read("out/ORDERS.FRX"), binary_fixtures::OrdersStash());
    EXPECT_EQ(Read("out/COUNT.BAS"), binary_fixtures::kCountModule);
    EXPECT_EQ(Read("out/PLAIN.FRM"), text);
    EXPECT_EQ(Read("out/PLAIN.FRX"), "kept");

    run = Vudazo({"convert", "--to-text", Path("again"), Path("out/ORDERS.FRM"), Path("out/COUNT.BAS")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read("again/ORDERS.FRM"), Read("out/ORDERS.FRM"));
    EXPECT_EQ(Read("again/ORDERS.FRX"), Read("out/ORDERS.FRX"));
    EXPECT_EQ(Read("again/COUNT.BAS"), Read("out/COUNT.BAS"));
}

TEST_F(VudazoConvertTest, AProjectKeepsItsEntriesInTheirFoldersAndAFileNotReadIsNotWritten) {
    Write("in/SHOP.MAK", "ORDERS.FRM\r\nLIB\\COUNT.BAS\r\nBROKEN.FRM\r\nGONE.BAS\r\n");
    WriteBinaryOrders("in/ORDERS.FRM");
    Write("in/lib/count.bas", vbhost::tokenized::TokenizedModule(binary_fixtures::kCountModule, "COUNT.BAS"));
    Write("in/BROKEN.FRM", std::string("\xFF\xCC\x2C\x00\x01\x00\x00\x00\x00", 9));
    Output run = Vudazo({"convert", Path("in/SHOP.MAK"), "--to-text", Path("out")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Plain(run.err),
              "in/BROKEN.FRM:9: the form ends inside a record\n"
              "in/SHOP.MAK:4: GONE.BAS is not there, from the project's folder\n");
    EXPECT_EQ(Read("out/SHOP.MAK"), Read("in/SHOP.MAK"));
    EXPECT_EQ(Read("out/ORDERS.FRM"), binary_fixtures::kOrdersForm);
    EXPECT_EQ(Read("out/lib/count.bas"), binary_fixtures::kCountModule);
    EXPECT_FALSE(fs::exists(Path("out/BROKEN.FRM")));
}

TEST_F(VudazoConvertTest, NeedsTheFolderAndAFile) {
    EXPECT_EQ(
        Vudazo({"convert", Path("X.FRM")}).err,
        "vudazo: convert needs --to-text DIR, the folder the text files go to (vudazo help convert shows its usage)\n");
    EXPECT_EQ(Vudazo({"convert", "--to-text", Path("out")}).status, 2);
}

}  // namespace
