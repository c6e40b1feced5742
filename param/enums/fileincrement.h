#pragma once

// What the automatic data-file name ends in ("incrementType"). Files rely on
// the numbers; any other value adds nothing.
enum FileIncrement : int {
    NoFileIncrement = 0,
    RunningIndexIncrement = 1,
    DateAndTimeIncrement = 2,
    PositionIncrement = 3,
};

// The user's date format ("dateFormat"), the first part of a date-and-time
// increment. Files rely on the numbers.
enum FileDateFormat : int {
    YearFirstDate = 0,
    DayFirstDate = 1,
    MonthFirstDate = 2,
};
