#pragma once

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

#include "common/configtreefixture.h"

// A file whose configuration root holds the encoders section, in a tree
// with the unit-system preference (the configuration shows lengths in it).
class EncodersFixture : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        file = new hmi::param::Param(root(), QStringLiteral("file"));
        configuration = new ConfigRoot(file, QStringLiteral("config"), QStringLiteral("P1"));
        encoders = configuration->encoders();
    }
    void TearDown() override
    {
        {
            hmi::param::ParamLocker locker;
            delete file;
        }
        ConfigTreeTest::TearDown();
    }

    // Stores the value in a transaction of its own and validates it as the
    // transaction's end does; a refused value is rejected. False when refused.
    template <typename L, typename V>
    bool commit(L *leaf, const V &value, QString *message = nullptr)
    {
        hmi::param::ParamLocker locker;
        leaf->setValue(value);
        QString reason = QStringLiteral("");
        const bool valid = leaf->isValid(&reason);
        if (message)
            *message = reason;
        if (valid)
            leaf->commit();
        else
            leaf->reject();
        return valid;
    }

    void setSetup(int setup) { ASSERT_TRUE(commit(encoders->setup(), FourWayChoiceK(setup))) << setup; }

    // start, step, distance and cell mode of an axis.
    void shapeAxis(EncoderAxisConfig &axis, double start, double step, double distance, int cellMode = 0)
    {
        ASSERT_TRUE(commit(axis.start(), start));
        ASSERT_TRUE(commit(axis.step(), step));
        ASSERT_TRUE(commit(axis.distance(), distance));
        hmi::param::ParamLocker locker;
        axis.cellMode()->setValue(TwoWayChoiceW(cellMode));
    }

    hmi::param::Param *file = nullptr;
    ConfigRoot *configuration = nullptr;
    EncodersConfig *encoders = nullptr;
};
