#include <gtest/gtest.h>

#include "case_name.h"
#include "ControlsToRecord.h"
#include "LogValues.h"
#include "RecordToControls.h"
#include "sample_records.h"

namespace {

class RoundTrip : public ::testing::TestWithParam<RecordVariant> {};

} // namespace

// A record shown and copied back without an edit changes exactly the fields
// listed, and never a reserved byte.
TEST_P(RoundTrip, UneditedRecordChangesOnlyTheDerivedFields)
{
    const RecordVariant& k = GetParam();
    EEConfig_tag rec = SampleRecord();
    k.edit(rec);
    const EEConfig_tag before = rec;

    ControlValues c;
    ShownRecordState state;
    RecordToControls(rec, c, state);
    ControlsToRecord(c, rec, state.kept);

    EXPECT_EQ(DifferingOffsets(before, rec), Join({k.changed}));

    // A second pass changes nothing more.
    const EEConfig_tag once = rec;
    RecordToControls(rec, c, state);
    ControlsToRecord(c, rec, state.kept);
    EXPECT_EQ(DifferingOffsets(once, rec), std::vector<size_t>{});
}

INSTANTIATE_TEST_SUITE_P(Records, RoundTrip, ::testing::ValuesIn(RecordVariants()),
                         CaseName());
