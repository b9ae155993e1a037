// The pictures a site run writes, watched as the file system reports them:
// a picture that equals one already in the image folder is referred to and
// never written, so the run removes nothing it wrote and writes each
// distinct picture once.
#include "generator/site_generator.h"
#include "generator/site_paths.h"

#include "tests/generator/site_fixtures.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace tessellon_test;

// The names created in (or moved into) a folder and the names removed from
// it while the watch lives; the writers' hidden temporaries left out.
class CFolderWatch
{
public:
    explicit CFolderWatch(const std::string& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0) {
            inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM);
        }
    }
    ~CFolderWatch()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    CFolderWatch(const CFolderWatch&) = delete;
    CFolderWatch& operator=(const CFolderWatch&) = delete;

    bool IsWatching() const { return m_fd >= 0; }

    void Read()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t length;
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const std::string name = event->len ? event->name : "";
                if (!name.empty() && name[0] != '.') {
                    if (event->mask & (IN_CREATE | IN_MOVED_TO)) {
                        m_written.insert(name);
                        ++m_nWrites;
                    }
                    if (event->mask & (IN_DELETE | IN_MOVED_FROM)) {
                        m_removed.insert(name);
                    }
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    std::set<std::string> m_written;
    std::set<std::string> m_removed;
    int m_nWrites = 0;

private:
    int m_fd;
};

std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(PictureWrites, APictureEqualToOneWrittenBeforeIsNeverWritten)
{
    CScratchFolder scratch;
    CProject project;
    FillBackgroundFixture(project, scratch.Path("out"));
    // Four pages with the same boxes: three in four pictures repeat one
    // written before.
    const CLayoutBox root = project.GetPage(0)->m_root;
    for (int i = 1; i < 4; ++i) {
        CProjectPage* page = project.GetPage(project.AddPage());
        page->m_strFileName = "page" + std::to_string(i) + ".html";
        page->m_root = root;
        page->m_root.LinkParents(nullptr);
    }
    const std::string images = CSiteFolders(project).m_strImageFolder;
    ASSERT_FALSE(images.empty());
    std::filesystem::create_directories(images);
    CFolderWatch watch(images);
    ASSERT_TRUE(watch.IsWatching());

    CSiteGenerator generator(&project, CGenerationSettings {}, nullptr);
    ASSERT_TRUE(generator.Generate(false));
    watch.Read();
    EXPECT_EQ(watch.m_removed, std::set<std::string> {});
    EXPECT_EQ(watch.m_written, FilesIn(images));
    EXPECT_EQ(watch.m_nWrites, int(watch.m_written.size()));
    EXPECT_GT(watch.m_written.size(), 20u);
}

} // namespace
