// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QThreadPool>

#include <future>
#include <memory>
#include <type_traits>

namespace tallyvault {

// Runs `work` on Qt's shared pool of threads (as many as the machine has cores) and hands back
// its result. A load starts one such job per console: the pool keeps them from all running
// at once, so that their scratch memory does not all peak together.
template <typename Work>
std::future<std::invoke_result_t<Work>> runInBackground(Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}

} // namespace tallyvault
