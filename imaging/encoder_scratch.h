// Working memory that the picture encoders hand from one picture to the next
// on a thread. A site's pictures are encoded one after another, and memory
// taken fresh for each would be faulted in anew every time: a scratch
// vector takes a spare vector of the thread (emptied, its capacity kept)
// and gives it back when it goes.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <typename T> class CScratchVector
{
public:
    CScratchVector()
        : m_vec(Spares().Take())
    {
    }
    ~CScratchVector() { Spares().Give(std::move(m_vec)); }
    CScratchVector(const CScratchVector&) = delete;
    CScratchVector& operator=(const CScratchVector&) = delete;

    std::vector<T>& operator*() { return m_vec; }
    const std::vector<T>& operator*() const { return m_vec; }
    std::vector<T>* operator->() { return &m_vec; }
    const std::vector<T>* operator->() const { return &m_vec; }

private:
    // The spares of one thread, the last given back taken first: an encoder
    // takes its vectors in the order it took them for the picture before.
    class CSpares
    {
    public:
        std::vector<T> Take()
        {
            if (m_spares.empty()) {
                return {};
            }
            std::vector<T> vec = std::move(m_spares.back());
            m_spares.pop_back();
            vec.clear();
            return vec;
        }
        void Give(std::vector<T>&& vec)
        {
            // A rare huge picture does not keep its memory.
            if (m_spares.size() < kMaxSpares && vec.capacity() * sizeof(T) <= kMaxKeptBytes) {
                m_spares.push_back(std::move(vec));
            }
        }

    private:
        static constexpr size_t kMaxSpares = 4;
        static constexpr size_t kMaxKeptBytes = size_t(4) << 20;
        std::vector<std::vector<T>> m_spares;
    };

    static CSpares& Spares()
    {
        thread_local CSpares spares;
        return spares;
    }

    std::vector<T> m_vec;
};
