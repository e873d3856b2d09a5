// What closing the window prints on the standard error: no toolkit criticals,
// also while an assistive-technology client listens and a worker runs.
#include "app_fixture.h"

#include <wx/notebook.h>

#include <dlfcn.h>

namespace {

template <typename Function>
Function ToolkitFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Does what the accessibility bridge does while a client listens: a page
// that leaves the notebook is reported with its accessible name.
void AskTheRemovedPageForItsName(void*, unsigned, void* page, void*)
{
    static const auto name = ToolkitFunction<const char* (*)(void*)>("atk_object_get_name");
    name(page);
}

void ListenLikeAnAssistiveTechnology(wxNotebook& notebook)
{
    const auto accessible = ToolkitFunction<void* (*)(void*)>("gtk_widget_get_accessible");
    const auto connect =
        ToolkitFunction<unsigned long (*)(void*, const char*, void (*)(), void*, void*, int)>("g_signal_connect_data");
    ASSERT_TRUE(accessible && connect);
    connect(accessible(notebook.GetHandle()), "children-changed::remove",
            reinterpret_cast<void (*)()>(&AskTheRemovedPageForItsName), nullptr, nullptr, 0);
}

}  // namespace

enum class Worker { None, WaitingForTheController };

class ClosingOutputTest : public AppTest, public ::testing::WithParamInterface<Worker> {};

TEST_P(ClosingOutputTest, HoldsNoToolkitCritical)
{
    if (GetParam() == Worker::WaitingForTheController) {
        ConnectToAControllerStillOff();
        ASSERT_FALSE(HasFatalFailure());
    } else {
        OpenWindow();
    }
    ListenLikeAnAssistiveTechnology(*frame->m_notebook);

    testing::internal::CaptureStderr();
    frame->Close();
    const bool closed = PumpUntil([&] { return Closed(); });
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(closed);
    EXPECT_EQ(errors.find("CRITICAL"), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Workers, ClosingOutputTest, testing::Values(Worker::None, Worker::WaitingForTheController),
                         [](const testing::TestParamInfo<Worker>& info) {
                             return std::string(info.param == Worker::None ? "Idle" : "WhileAWorkerRuns");
                         });
