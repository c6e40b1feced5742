#pragma once

// How an options group reaches the palette synchroniser of the views, which
// lies above the configuration: the start-up installs the two functions that
// end and start the relay of a view's palette option. Without them (tests,
// tools) nothing is relayed and nothing needs pausing.

#include <QPointer>

class DataViewParams;

class PaletteSubscription
{
public:
    using Hook = void (*)(DataViewParams *view);

    static void install(Hook unwatch, Hook watch);

    // Ends the relay of the view's palette option while it lives, so that a
    // palette that the view sets by itself is not offered to the other views;
    // the relay starts again once the changes of the current transaction are
    // out, from the event loop.
    class Pause
    {
    public:
        explicit Pause(DataViewParams *view);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        QPointer<DataViewParams> m_ptrView;
    };

private:
    static Hook s_unwatch;
    static Hook s_watch;
};
