/*
 * Checks, stores and refreshes comment changes. Adding and editing first trim the text and stop at
 * a blank one. Each operation then fetches the repository from the container, starts the write and
 * hands its future to one shared helper, which invalidates the item's comments afterwards.
 */
#include "domain/item/comment_writes.h"

#include "data/repositories/comment_repository.h"
#include "domain/providers/repository_providers.h"
#include "domain/providers/tracker_providers.h"
#include "state/after_frame.h"

namespace {

std::shared_ptr<CommentRepository> repository(const QPointer<state::Container>& container)
{
    // Runs at the moment of the write, so a container that is gone by then cancels it before
    // anything is stored.
    if (!container)
        throw CanceledError(QStringLiteral("The state container was disposed"));
    return container->read(commentRepositoryProvider);
}

// Awaits the write, then renews the item's comments after the frame, whether it failed or not.
template <typename T>
Task<T> writeThenRefreshComments(QPointer<state::Container> container, QString itemId, QFuture<T> write)
{
    // The callback runs later, so it holds its own copy of `itemId`.
    return state::writeThenRun(std::move(container), std::move(write),
                               [itemId](state::Container& c) { c.invalidate(commentsForSpaceItem(itemId)); });
}

} // namespace

std::optional<QString> commentBody(const QString& text)
{
    // Only the ends are trimmed: "  a  b " becomes "a  b", and "   " gives none.
    QString body = text.trimmed();
    if (body.isEmpty())
        return std::nullopt;
    return body;
}

Task<std::optional<QString>> addComment(QPointer<state::Container> container, QString itemId, QString text)
{
    const std::optional<QString> body = commentBody(text);
    // Tested before the container is touched, so blank text gives none even when the container is
    // gone.
    if (!body)
        co_return std::nullopt;
    QFuture<QString> write = repository(container)->insert(itemId, *body);
    // Named, not a temporary: g++ 12 destroys a temporary twice when its co_await throws.
    Task<QString> refreshed = writeThenRefreshComments(container, itemId, write);
    QString id = co_await refreshed;
    // Reached only when the write succeeded.
    co_return id;
}

Task<bool> editComment(QPointer<state::Container> container, QString itemId, QString commentId, QString text)
{
    const std::optional<QString> body = commentBody(text);
    if (!body)
        co_return false;
    QFuture<void> write = repository(container)->updateComment(commentId, *body);
    Task<void> refreshed = writeThenRefreshComments(container, itemId, write);
    co_await refreshed;
    co_return true;
}

Task<void> deleteComment(QPointer<state::Container> container, QString itemId, QString commentId)
{
    QFuture<void> write = repository(container)->deleteComment(commentId);
    Task<void> refreshed = writeThenRefreshComments(container, itemId, write);
    co_await refreshed;
}
