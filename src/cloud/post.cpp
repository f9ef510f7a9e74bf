#include "post.h"

void Post::addQueryItem(const QString& key, const QString& value)
{
    if (value.isEmpty() && key != QLatin1String("old_pswd"))
        return;
    query.addQueryItem(key, value);
}
