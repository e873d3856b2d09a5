// Whether one file lets anyone do more than another, from owner, group,
// permissions and access list: the cases where the permission bits alone
// would mislead.
#include "AccessRights.h"
#include "case_name.h"
#include "extended_attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace access_list;

// Distinct ids only: two users and two groups.
constexpr uid_t kOwnerId = 1000, kColleague = 1001;
constexpr gid_t kTeam = 100, kOtherTeam = 101;

// One file's owner, group, permission bits and raw access list, turned into rights by RightsOf.
struct Side {
    uid_t owner;
    gid_t group;
    mode_t mode;
    std::string accessList;  // "" for none
};

struct RightsCase {
    const char* name;
    Side file;
    Side limit;
    // What GrantsNoMoreThan(file, limit) must return.
    bool noMore;
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const RightsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Entries given to Bytes as tag, permissions and, for a named user, the id: the owner reads and
// writes, kColleague and the owning group read, others nothing.
const std::string kColleagueReads =
    Bytes({{kOwner, 6}, {kUser, 4, kColleague}, {kOwningGroup, 4}, {kMask, 4}, {kOthers, 0}});
// The permissions show read for the group, the list's mask; the owning group
// itself may not read.
const std::string kTeamDenied = Bytes({{kOwner, 6}, {kUser, 4, kColleague}, {kOwningGroup, 0}, {kMask, 4}, {kOthers, 0}});
// The colleague is denied though others may read.
const std::string kColleagueDenied =
    Bytes({{kOwner, 6}, {kUser, 0, kColleague}, {kOwningGroup, 4}, {kMask, 4}, {kOthers, 4}});
// Only the owner, owning group and others entries, which the permission bits already hold.
const std::string kNoEntryBeyondThePermissions = Bytes({{kOwner, 6}, {kOwningGroup, 4}, {kOthers, 0}});

// A case is true only when no one may do more with the file than with the limit; an extra bit,
// another owner, another group that may read what the limit's others may not, or a user the
// limit's list denies but the file's bits let read each make it false.
const RightsCase kRightsCases[] = {
    {"TheSame", {kOwnerId, kTeam, 0644, ""}, {kOwnerId, kTeam, 0644, ""}, true},
    {"Narrower", {kOwnerId, kTeam, 0600, ""}, {kOwnerId, kTeam, 0644, ""}, true},
    {"ReadableByAll", {kOwnerId, kTeam, 0644, ""}, {kOwnerId, kTeam, 0600, ""}, false},
    {"AnotherOwner", {kColleague, kTeam, 0600, ""}, {kOwnerId, kTeam, 0600, ""}, false},
    {"OwnersExecuteBit", {kOwnerId, kTeam, 0700, ""}, {kOwnerId, kTeam, 0600, ""}, false},
    {"SetGroupIdBit", {kOwnerId, kTeam, 02640, ""}, {kOwnerId, kTeam, 0640, ""}, false},
    {"AnotherGroupGivenNoRights", {kOwnerId, kOtherTeam, 0600, ""}, {kOwnerId, kTeam, 0640, ""}, true},
    {"AnotherGroupThatMayRead", {kOwnerId, kOtherTeam, 0640, ""}, {kOwnerId, kTeam, 0640, ""}, false},
    {"AnotherGroupWhereAllMayRead", {kOwnerId, kOtherTeam, 0644, ""}, {kOwnerId, kTeam, 0644, ""}, true},
    // The limit's group may not read what all others may; elsewhere they
    // are others too.
    {"OthersReadWhereTheLimitsGroupMayNot", {kOwnerId, kOtherTeam, 0604, ""}, {kOwnerId, kTeam, 0604, ""}, false},
    {"AListOfItsOwn", {kOwnerId, kTeam, 0640, kColleagueReads}, {kOwnerId, kTeam, 0640, ""}, false},
    {"TheLimitsList", {kOwnerId, kTeam, 0640, kColleagueReads}, {kOwnerId, kTeam, 0640, kColleagueReads}, true},
    {"NoListWhereTheLimitGivesTheColleagueRead", {kOwnerId, kTeam, 0600, ""}, {kOwnerId, kTeam, 0640, kColleagueReads},
     true},
    {"GroupReadWhereTheLimitsListDeniesTheGroup", {kOwnerId, kTeam, 0640, ""}, {kOwnerId, kTeam, 0640, kTeamDenied},
     false},
    {"OthersReadWhereTheLimitsListDeniesAColleague", {kOwnerId, kTeam, 0644, ""},
     {kOwnerId, kTeam, 0644, kColleagueDenied}, false},
    {"AListOfNoMoreThanThePermissions", {kOwnerId, kTeam, 0640, kNoEntryBeyondThePermissions},
     {kOwnerId, kTeam, 0640, ""}, true},
};

class RightsTest : public testing::TestWithParam<RightsCase> {};

AccessRights RightsOf(const Side& side)
{
    struct stat status {};
    status.st_uid = side.owner;
    status.st_gid = side.group;
    // Only owner, group and mode are set; S_IFREG marks a regular file.
    status.st_mode = S_IFREG | side.mode;
    AccessRights rights;
    // A list that does not parse fails the test here as well.
    EXPECT_TRUE(AccessRightsFrom(status, side.accessList, rights));
    return rights;
}

TEST_P(RightsTest, GrantNoMoreThanTheLimit)
{
    const RightsCase& c = GetParam();
    EXPECT_EQ(GrantsNoMoreThan(RightsOf(c.file), RightsOf(c.limit)), c.noMore);
}

INSTANTIATE_TEST_SUITE_P(Files, RightsTest, testing::ValuesIn(kRightsCases), CaseName());

TEST(AccessRights, AListNotAsTheSystemWritesItIsRefused)
{
    struct stat status {};
    status.st_mode = S_IFREG | 0600;
    AccessRights rights;
    const std::string good = kColleagueReads;
    // Three damaged forms of a good list: its last byte cut off, its first byte replaced, and an
    // extra entry appended from another list Bytes makes, without that list's first four bytes.
    for (const std::string& list : {good.substr(0, good.size() - 1), "\x03" + good.substr(1),
                                    good + Bytes({{0x40, 4}}).substr(4)}) {
        EXPECT_FALSE(AccessRightsFrom(status, list, rights));
    }
}

}  // namespace
