// A new file takes another file's extended attributes while another process
// changes them between the call that asks for a size and the one that reads.
// The attributes are played by a table of calls that answers as the system
// does; each save runs in a child process with a time and memory limit, so
// that one that never ends fails instead of taking the machine's memory.
#include "AttributeReads.h"
#include "FileAttributes.h"
#include "case_name.h"
#include "extended_attributes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The attributes of one open file as the system would answer for them; after
// each answer, `change` may alter them as another process would. Calls for
// other files go to the system. After kMostCalls answers it fails every call,
// so that a reader that asks for ever ends.
class ChangingAttributes {
public:
    using Attributes = std::map<std::string, std::string>;
    using Change = std::function<void(Attributes&, int call)>;

    ChangingAttributes(int fd, Attributes attributes, Change changeAfterList, Change changeAfterGet)
        : m_fd(fd), m_attributes(std::move(attributes)), m_afterList(std::move(changeAfterList)),
          m_afterGet(std::move(changeAfterGet)), m_previous(attributeReads)
    {
        s_current = this;
        attributeReads = &m_table;
    }
    ~ChangingAttributes()
    {
        attributeReads = m_previous;
        s_current = nullptr;
    }
    ChangingAttributes(const ChangingAttributes&) = delete;
    ChangingAttributes& operator=(const ChangingAttributes&) = delete;

    int Calls() const { return m_calls; }

    static constexpr int kMostCalls = 1000;

private:
    static ssize_t Answer(const std::string& bytes, void* buffer, size_t size)
    {
        if (size == 0)
            return static_cast<ssize_t>(bytes.size());
        if (bytes.size() > size) {
            errno = ERANGE;
            return -1;
        }
        std::memcpy(buffer, bytes.data(), bytes.size());
        return static_cast<ssize_t>(bytes.size());
    }

    static ssize_t List(int fd, char* names, size_t size)
    {
        ChangingAttributes* self = s_current;
        if (!self || fd != self->m_fd)
            return systemAttributeReads.list(fd, names, size);
        if (++self->m_calls > kMostCalls) {
            errno = EIO;
            return -1;
        }
        std::string list;
        for (const auto& attribute : self->m_attributes)
            list += attribute.first + '\0';
        const ssize_t answer = Answer(list, names, size);
        const int error = errno;
        self->m_afterList(self->m_attributes, ++self->m_listCalls);
        errno = error;
        return answer;
    }

    static ssize_t Get(int fd, const char* name, void* value, size_t size)
    {
        ChangingAttributes* self = s_current;
        if (!self || fd != self->m_fd)
            return systemAttributeReads.get(fd, name, value, size);
        if (++self->m_calls > kMostCalls) {
            errno = EIO;
            return -1;
        }
        const auto found = self->m_attributes.find(name);
        if (found == self->m_attributes.end()) {
            errno = ENODATA;
            return -1;
        }
        const ssize_t answer = Answer(found->second, value, size);
        const int error = errno;
        self->m_afterGet(self->m_attributes, ++self->m_getCalls);
        errno = error;
        return answer;
    }

    static ChangingAttributes* s_current;
    int m_fd;
    Attributes m_attributes;
    Change m_afterList, m_afterGet;
    int m_calls = 0, m_listCalls = 0, m_getCalls = 0;
    const AttributeReads m_table{List, Get};
    const AttributeReads* m_previous;
};

ChangingAttributes* ChangingAttributes::s_current = nullptr;

const ChangingAttributes::Change kNoChange = [](ChangingAttributes::Attributes&, int) {};

struct ChangeCase {
    const char* name;
    ChangingAttributes::Attributes before;
    ChangingAttributes::Change afterList;
    ChangingAttributes::Change afterGet;
    bool taken;                                // whether the new file takes the attributes
    ChangingAttributes::Attributes newFileHas;  // where it does
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

const ChangeCase kChangeCases[] = {
    // The second call asks with an empty buffer, which is one more question
    // for the length: nothing is written.
    {"ListEmptyThenGrows",
     {},
     [](ChangingAttributes::Attributes& attributes, int call) {
         if (call == 1)
             attributes["user.bench"] = "test bench 3";
     },
     kNoChange, true, {{"user.bench", "test bench 3"}}},
    {"ListGrowsEveryTime",
     {{"user.a", "x"}},
     [](ChangingAttributes::Attributes& attributes, int call) {
         attributes["user.a" + std::to_string(call)] = "x";
     },
     kNoChange, false, {}},
    {"ValueEmptyThenGrows",
     {{"user.bench", ""}},
     kNoChange,
     [](ChangingAttributes::Attributes& attributes, int call) {
         if (call == 1)
             attributes["user.bench"] = "test bench 3";
     },
     true, {{"user.bench", "test bench 3"}}},
};

class ChangingAttributesTest : public testing::TestWithParam<ChangeCase> {
protected:
    TempWorkingFolder folder;
};

// The address space the process holds now, in bytes (much more than it uses
// where the sanitizers run).
rlim_t AddressSpaceNow()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

TEST_P(ChangingAttributesTest, AreReadAgainABoundedNumberOfTimes)
{
    const ChangeCase& c = GetParam();
    const std::string model = folder.File("model.vkp"), copy = folder.File("copy.vkp");
    WriteWholeFile(model, "the original");
    WriteWholeFile(copy, "the copy");
    if (setxattr(copy.c_str(), "user.probe", "1", 1, 0) != 0) {
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    }
    removexattr(copy.c_str(), "user.probe");

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        const rlimit memory{AddressSpaceNow() + (rlim_t{1} << 30), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &memory);
        alarm(30);
        const int modelFd = open(model.c_str(), O_RDONLY | O_CLOEXEC);
        const int copyFd = open(copy.c_str(), O_WRONLY | O_CLOEXEC);
        struct stat modelStatus {};
        if (modelFd < 0 || copyFd < 0 || fstat(modelFd, &modelStatus) != 0)
            _exit(2);
        char answer[2];
        try {
            ChangingAttributes changing(modelFd, c.before, c.afterList, c.afterGet);
            answer[0] = TakeGroupModeAndAttributes(copyFd, modelFd, modelStatus) ? 1 : 0;
            answer[1] = changing.Calls() < ChangingAttributes::kMostCalls ? 1 : 0;
        } catch (const std::bad_alloc&) {
            _exit(4);  // out of memory
        }
        _exit(write(pipeEnds[1], answer, 2) == 2 ? 0 : 3);
    }
    close(pipeEnds[1]);
    char answer[2] = {};
    const ssize_t got = read(pipeEnds[0], answer, 2);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the copy of the attributes did not end: "
        << (WIFSIGNALED(status)         ? strsignal(WTERMSIG(status))
            : WEXITSTATUS(status) == 4 ? std::string("it ran out of memory")
                                       : "exit " + std::to_string(WEXITSTATUS(status)));
    ASSERT_EQ(got, 2);
    EXPECT_TRUE(answer[1]) << "it asked for ever";
    EXPECT_EQ(answer[0] != 0, c.taken);
    if (c.taken) {
        EXPECT_EQ(ExtendedAttributes(copy), c.newFileHas);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangingAttributesTest, testing::ValuesIn(kChangeCases), CaseName());
