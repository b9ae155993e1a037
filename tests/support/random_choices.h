// Test support: where random steps take their choices from, a seeded
// generator (the seeded tests) or the bytes of a fuzz input (the fuzz
// targets), so that one routine of steps serves both. No test framework.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessellon_test {

class IChoiceSource
{
public:
    virtual ~IChoiceSource() = default;
    // A number below bound (bound >= 1).
    virtual uint32_t Below(uint32_t bound) = 0;
    virtual bool Exhausted() const = 0;
};

class CChoiceBytes : public IChoiceSource
{
public:
    CChoiceBytes(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    uint32_t Below(uint32_t bound) override
    {
        uint32_t value = 0;
        for (int i = 0; i < 2 && m_at < m_size; ++i) {
            value = value << 8 | m_data[m_at++];
        }
        return bound ? value % bound : 0;
    }
    bool Exhausted() const override { return m_at >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

template <class Random> class CChoiceRandom : public IChoiceSource
{
public:
    explicit CChoiceRandom(Random& random)
        : m_random(random)
    {
    }
    uint32_t Below(uint32_t bound) override { return bound ? uint32_t(m_random() % bound) : 0; }
    bool Exhausted() const override { return false; }

private:
    Random& m_random;
};

} // namespace tessellon_test
