/*
 * Parses one console line that is already split into words and passes it to the selector model,
 * whose setters check positions and readings. The result is false for unknown words, wrong counts
 * and refused values.
 */
#include "selectorcommand.h"

#include "selectormodel.h"

bool runSelectorCommand(SelectorModel& selector, const QList<QByteArray>& words)
{
    if (words.size() < 2 || words.first() != "selector")
        return false;
    bool ok = true;
    QList<int> numbers;
    for (int i = 2; i < words.size() && ok; ++i)
        numbers << words.at(i).toInt(&ok);
    const QByteArray what = words.at(1);
    // The forms ending in a word come before the check of ok, because "own", "on" and "off" fail
    // the number conversion above.
    if (what == "readings" && words.size() == 3 && words.at(2) == "own")
        return selector.setReadings({});
    if (what == "saturated" && words.size() == 3 && (words.at(2) == "on" || words.at(2) == "off")) {
        selector.setSaturated(words.at(2) == "on");
        return true;
    }
    if (!ok)
        return false;
    if (what == "readings")
        return numbers.size() == 3 && selector.setReadings(numbers);
    if (what == "sensors")
        return numbers.size() == 3 && selector.setTwoSensorReadings(numbers[0], numbers[1], numbers[2]);
    if (what == "temperature" && numbers.size() == 1 && numbers[0] >= 0) {
        selector.setTemperature(numbers[0]);
        return true;
    }
    const int position = what.toInt(&ok);
    return ok && words.size() == 2 && selector.setPosition(position);
}
