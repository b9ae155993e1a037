// Starts wxBase once for the platform tests, as the program does before it
// uses the settings store or starts programs.
#include <gtest/gtest.h>
#include <wx/init.h>

namespace {

class WxEnvironment : public testing::Environment
{
public:
    void SetUp() override { m_initializer = std::make_unique<wxInitializer>(); }
    void TearDown() override { m_initializer.reset(); }

private:
    std::unique_ptr<wxInitializer> m_initializer;
};

const testing::Environment* const g_wxEnvironment = testing::AddGlobalTestEnvironment(new WxEnvironment);

} // namespace
