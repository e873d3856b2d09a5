/*
 * Tests Login against a simulated controller: one switched on after the first login byte, one
 * already on, one that sends another byte before its hello, a wrong or missing second answer, and
 * an abort while Login waits. Each test connects the fixture's link to the simulator and runs
 * Login, on its own thread where the test must act meanwhile. It then checks the result, the bytes
 * the simulator received and the status posts the link made.
 */
#include "case_name.h"
#include "link_fixture.h"

#include <chrono>
#include <future>

using namespace std::chrono_literals;
using escsim::Answer;
using escsim::kLogin;
using escsim::Silence;

namespace {

// Runs Login on its own thread and switches the controller on once the
// first login byte has come (so that it is lost, as with a real controller
// that is still off).
std::future<int> LoginWhilePoweringOn(RecordingLink& link, escsim::SimController& sim)
{
    // Login blocks until an answer or an abort. The lambda captures by reference, so the caller
    // must get the future while link and sim still live.
    auto result = std::async(std::launch::async, [&] { return link.Login(); });
    EXPECT_TRUE(sim.WaitForByte(kLogin, 1, kMustHappenWithinMs));
    // Power comes only after the first byte has arrived, so that byte goes unanswered and Login
    // sends a second one.
    std::this_thread::sleep_for(100ms);
    sim.PowerOn();
    return result;
}

}  // namespace

TEST_F(SimLinkTest, LoginWaitsForThePowerAndAnswersTheHello)
{
    Connect(PoweredOff());
    auto result = LoginWhilePoweringOn(*link, *sim);
    EXPECT_EQ(result.get(), LoginOk);
    EXPECT_EQ(sim->ReceivedBytes(), (escsim::Bytes{kLogin, kLogin}));
    EXPECT_TRUE(sim->Snapshot().loggedIn);
    ASSERT_EQ(link->posts.size(), 2u);
    EXPECT_EQ(link->posts[0].kind, 83);
    EXPECT_EQ(link->posts[0].text, "Warte auf LOGIN ...");
    EXPECT_EQ(link->posts[1].kind, 83);
    EXPECT_EQ(link->posts[1].text, "Verbindungsaufbau...");
}

TEST_F(SimLinkTest, LoginWithAControllerAlreadyOnTakesItsHashAnswer)
{
    Connect();
    EXPECT_EQ(link->Login(), LoginOk);
    EXPECT_EQ(sim->ReceivedBytes(), (escsim::Bytes{kLogin, kLogin}));
}

TEST_F(SimLinkTest, LoginIgnoresOtherBytesWhileWaiting)
{
    escsim::State state = PoweredOff();
    state.settings.hello = 'x';
    Connect(state);
    auto result = std::async(std::launch::async, [&] { return link->Login(); });
    ASSERT_TRUE(sim->WaitForByte(kLogin, 1, kMustHappenWithinMs));
    sim->PowerOn();  // sends 'x': not yet the controller's answer
    std::this_thread::sleep_for(300ms);
    // After 300 ms there is still one login byte: the stray 'x' made Login neither succeed nor
    // send again.
    EXPECT_EQ(sim->ReceivedBytes().size(), 1u);
    sim->Update([](escsim::State& s) { s.settings.hello = '@'; });
    sim->PowerOn();
    EXPECT_EQ(result.get(), LoginOk);
}

struct WrongLoginCase {
    const char* name;
    escsim::Reply secondAnswer;
    const char* status;
};

void PrintTo(const WrongLoginCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoginWrongAnswerTest : public SimLinkTest, public ::testing::WithParamInterface<WrongLoginCase> {};

TEST_P(LoginWrongAnswerTest, FailsAndNamesTheLastByte)
{
    Connect(PoweredOff());
    sim->Script(kLogin, GetParam().secondAnswer);  // the first login byte is lost: no power yet
    auto result = LoginWhilePoweringOn(*link, *sim);
    EXPECT_EQ(result.get(), LoginFailed);
    // The third post is the failure status, naming the last byte received and a return value: 'x'
    // with ret 0 for a wrong byte, the hello '@' with ret -1 when the simulator stays silent.
    ASSERT_EQ(link->posts.size(), 3u);
    EXPECT_EQ(link->posts[2].id, 0);
    EXPECT_EQ(link->posts[2].kind, 82);
    EXPECT_EQ(link->posts[2].text, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Answers, LoginWrongAnswerTest,
                         ::testing::Values(WrongLoginCase{"wrong_byte", Answer({'x'}), "Falsche Antwort: x , ret: 0\n"},
                                           WrongLoginCase{"silence", Silence(), "Falsche Antwort: @ , ret: -1\n"}),
                         CaseName());

TEST_F(SimLinkTest, AbortEndsTheLoginWaitWithinAboutTwoSeconds)
{
    Connect(PoweredOff());
    auto result = std::async(std::launch::async, [&] { return link->Login(); });
    ASSERT_TRUE(sim->WaitForByte(kLogin, 1, kMustHappenWithinMs));
    std::this_thread::sleep_for(300ms);
    const auto asked = std::chrono::steady_clock::now();
    gAbortWorkerThread = 1;
    // The 4 s wait keeps a Login that never ends from hanging the test; the 3 s bound is the real
    // check.
    ASSERT_EQ(result.wait_for(4s), std::future_status::ready);
    EXPECT_EQ(result.get(), LoginAborted);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s);
}
