// The instance table in shared memory: ids, leaving, marking, the reclaiming of entries of processes
// that ended without leaving, and joins of many processes at once.

#include "platform/InstanceTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using tamber::InstanceTable;

// A table name of this test alone, removed before and after.
class InstanceTableTest : public ::testing::Test {
protected:
    void SetUp() override { ::shm_unlink(name.c_str()); }
    void TearDown() override { ::shm_unlink(name.c_str()); }

    std::vector<uint8_t> Ids(const InstanceTable& table) const
    {
        std::vector<uint8_t> ids;
        for (const auto& entry : table.Entries())
            ids.push_back(entry.id);
        return ids;
    }

    static std::string TableName()
    {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (c == '/')
                c = '_';
        return "/kettara-test-" + std::to_string(::getpid()) + "-" + test;
    }

    std::string name = TableName();
};

TEST_F(InstanceTableTest, IdsAreTheLowestFreeAndLeavingMovesLaterEntriesDown)
{
    InstanceTable first(name), second(name), third(name);
    ASSERT_TRUE(first.Join());
    EXPECT_EQ(first.Obtained(), InstanceTable::Source::Created);
    EXPECT_EQ(first.Id(), 1);
    ASSERT_TRUE(second.Join());
    EXPECT_EQ(second.Obtained(), InstanceTable::Source::Opened);
    EXPECT_EQ(second.Id(), 2);
    EXPECT_THAT(Ids(second), ::testing::ElementsAre(1, 2));

    first.Leave();
    EXPECT_FALSE(first.Present());
    EXPECT_THAT(Ids(second), ::testing::ElementsAre(2));
    ASSERT_TRUE(third.Join());
    EXPECT_EQ(third.Id(), 1);
    EXPECT_THAT(Ids(second), ::testing::ElementsAre(2, 1));
    EXPECT_THAT(InstanceTable::Read(name).size(), 2u);
}

TEST_F(InstanceTableTest, MarkingSetsEveryOtherEntryOnly)
{
    InstanceTable first(name), second(name), third(name);
    ASSERT_TRUE(first.Join() && second.Join() && third.Join());
    second.MarkOtherInstancesChanged();
    std::vector<bool> flags;
    for (const auto& entry : first.Entries())
        flags.push_back(entry.changed);
    EXPECT_THAT(flags, ::testing::ElementsAre(true, false, true));
}

TEST_F(InstanceTableTest, AProcessThatEndsWithoutLeavingIsReclaimed)
{
    InstanceTable self(name);
    ASSERT_TRUE(self.Join());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceTable table(name);
        const bool joined = table.Join() && table.Id() == 2;
        ::_exit(joined ? 0 : 1); // no destructor: the entry stays behind, as after a crash
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(Ids(self), ::testing::ElementsAre(1, 2));

    InstanceTable next(name);
    ASSERT_TRUE(next.Join());
    EXPECT_EQ(next.Id(), 2);
    ASSERT_EQ(next.Entries().size(), 2u);
    EXPECT_EQ(next.Entries()[1].pid, ::getpid());
}

TEST_F(InstanceTableTest, ProcessesJoiningAtOnceTakeDistinctIds)
{
    constexpr int kChildren = 12;
    // start: closed by the parent to let every child join at once; ids: each child's id; done:
    // closed by the parent once it has looked at the table.
    int start[2], ids[2], done[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(ids), 0);
    ASSERT_EQ(::pipe(done), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kChildren; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            ::close(done[1]);
            ::close(ids[0]);
            char byte;
            while (::read(start[0], &byte, 1) > 0) { }
            InstanceTable table(name);
            const uint8_t id = table.Join() ? table.Id() : 0;
            [[maybe_unused]] auto w = ::write(ids[1], &id, 1);
            while (::read(done[0], &byte, 1) > 0) { }
            table.Leave();
            ::_exit(id != 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(done[0]);
    ::close(ids[1]);
    ::close(start[1]);
    std::set<uint8_t> taken;
    for (int i = 0; i < kChildren; ++i) {
        uint8_t id = 0;
        ASSERT_EQ(::read(ids[0], &id, 1), 1);
        taken.insert(id);
    }
    EXPECT_EQ(InstanceTable::Read(name).size(), size_t(kChildren));
    ::close(done[1]);
    ::close(ids[0]);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(taken.size(), size_t(kChildren));
    EXPECT_EQ(*taken.begin(), 1);
    EXPECT_EQ(*taken.rbegin(), kChildren);
    EXPECT_THAT(InstanceTable::Read(name), ::testing::IsEmpty());
}

TEST_F(InstanceTableTest, AFullTableLeavesTheProcessWithoutAnEntry)
{
    std::vector<std::unique_ptr<InstanceTable>> tables;
    for (int i = 0; i < InstanceTable::kMaxInstances; ++i) {
        tables.push_back(std::make_unique<InstanceTable>(name));
        ASSERT_TRUE(tables.back()->Join());
    }
    EXPECT_EQ(tables.back()->Id(), 254);
    InstanceTable extra(name);
    EXPECT_FALSE(extra.Join());
    EXPECT_FALSE(extra.Present());
    EXPECT_EQ(extra.Id(), 0);
    tables[9]->Leave();
    ASSERT_TRUE(extra.Join());
    EXPECT_EQ(extra.Id(), 10);
}

struct Untrusted {
    const char* what;
    mode_t mode;
};

void PrintTo(const Untrusted& u, std::ostream* os)
{
    *os << u.what;
}

class UntrustedTableTest : public InstanceTableTest, public ::testing::WithParamInterface<Untrusted> { };

// A table that others may write, or whose name cannot be used, gives a private block: the process
// still gets id 1, and its marks reach nobody.
TEST_P(UntrustedTableTest, GivesAPrivateBlock)
{
    const int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchmod(fd, GetParam().mode), 0);
    ::close(fd);
    InstanceTable table(name);
    ASSERT_TRUE(table.Join());
    EXPECT_EQ(table.Obtained(), InstanceTable::Source::Private);
    EXPECT_EQ(table.Id(), 1);
    table.MarkOtherInstancesChanged();
    EXPECT_THAT(InstanceTable::Read(name), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, UntrustedTableTest,
    ::testing::Values(Untrusted{ "group writable", 0620 }, Untrusted{ "world readable", 0604 }),
    [](const auto& info) {
        // The spaces swapped letter by letter: GCC 12 misreads the inlined replace() of a text as an
        // overflow (-Wstringop-overflow).
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(InstanceTableTest, ANameThatCannotBeUsedGivesAPrivateBlock)
{
    InstanceTable table("/no/such/folder");
    ASSERT_TRUE(table.Join());
    EXPECT_EQ(table.Obtained(), InstanceTable::Source::Private);
    EXPECT_EQ(table.Id(), 1);
}

} // namespace
