#include "examination/numbering.h"
#include "support/test_office.h"

namespace zemra::test {
namespace {

TEST(SampleBoard, IsSeatedAndMarked) {
    TestOffice office(sample::Stage::Marked);
    const auto tickets = office.tables.halltk.all();
    ASSERT_EQ(tickets.size(), 240 * 8);
    EXPECT_EQ(tickets[0].seatno.str(), "2606010001");
    const auto failed = tickets.where([](const tbhalltk& paper) { return paper.obtmarks < paper.minmarks; });
    EXPECT_THAT(failed.runsOf(&tbhalltk::seatno).size(), testing::AllOf(testing::Gt(40), testing::Le(54)));
}

} // namespace
} // namespace zemra::test
