// The sizer tree of the main window, page by page: which sizer holds what, in
// which order, with which orientation, grid size, growable rows and columns,
// proportion, flags and border.
#include "event_pump.h"
#include "frame_probe.h"
#include "sizer_outline.h"
#include "window_ptr.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected sizer outlines out of the frame's own member pointers, so each Item names
// the very control or sizer the constructed window holds. Each method returns one tree for
// CompareOutline to check against a real sizer. Judging by the nestings below, Grid takes a row
// count, a column count, a proportion and flags; Item takes a window, a proportion and flags;
// StaticBox takes a label before the same two.
class OutlineFrame : public FrameMembers {
public:
    // The tree expected under the frame's top sizer: the page book above the bottom row of
    // controls.
    Outline Main()
    {
        // Two rows in one column. GrowRows({0}) makes only the page book's row growable, so extra
        // height goes to the pages and the bottom row keeps its own height. In the bottom row,
        // GrowCols({0}) widens only the "Control" box, and inside it GrowCols({0, 1, 2}) shares
        // that width among the three buttons, leaving the user-view column at its own width.
        return Grid(2, 1, 0, 0, {
            Item(m_notebook, 0, 0),
            Grid(1, 3, 1, wxEXPAND, {
                StaticBox("Control", 1, wxEXPAND, {
                    Grid(1, 4, 1, wxEXPAND, {
                        Item(m_buttonRead, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        Item(m_buttonConnect, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        Item(m_buttonWrite, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        VBox(1, wxEXPAND, {
                            Item(m_checkBoxUserView, 0, wxALL),
                        }).Is(m_sizerUserView),
                    }).GrowCols({0, 1, 2}),
                }),
                StaticBox("progress", 1, wxEXPAND, {
                    Grid(1, 1, 1, wxEXPAND | wxALL, {
                        Item(m_gaugeProgress, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    }).Is(m_sizerProgress),
                }),
                StaticBox("connection", 1, wxEXPAND, {
                    // wxALIGN_CENTER_HORIZONTAL dropped: wx 3.2 rejects it beside wxEXPAND.
                    Item(m_textCtrlConnection, 1, wxEXPAND | wxALL),
                }),
            }).GrowCols({0}),
        }).GrowRows({0}).Is(m_sizerMain);
    }

    // The General page, one box per group of settings, inside a one-cell grid.
    Outline General()
    {
        // Eight boxes go into a grid of four columns, filled row by row. The first row holds
        // Basic, Accu protect, Accu type and Motor drive. The second holds Info, Power, the
        // unlabelled logo box and Brake tuning. So each column stacks two boxes, the
        // column-by-column reading order the keyboard test walks. The declared row count of eight
        // exceeds the two rows the boxes fill; the outline records it as the sizer has it.
        return Grid(1, 1, 0, 0, {
            Grid(8, 4, 1, wxEXPAND, {
                StaticBox("Basic", 1, wxEXPAND, {
                    Item(m_radioBoxModeSetting, 0, wxALL),
                    VBox(1, wxEXPAND, {
                        Item(m_staticTextBecVoltage, 0, wxALL),
                        Item(m_sliderBecVoltage, 0, wxALL),
                        HBox(1, 0, {
                            Item(m_textCtrlBecVoltage, 0, wxALL),
                            Item(m_staticTextBecVolt, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        }),
                    }),
                }),
                StaticBox("Accu protect", 0, wxEXPAND, {
                    Item(m_radioBoxPowerCut, 0, wxEXPAND | wxALL),
                    Grid(1, 3, 1, wxEXPAND, {
                        StaticBox("Threshold voltage", 1, wxEXPAND, {
                            Grid(1, 2, 1, wxEXPAND, {
                                Item(m_staticTextPerCell, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                Item(m_choicePerCell, 0, wxALL),
                            }),
                            Grid(1, 3, 1, wxEXPAND, {
                                Item(m_checkBoxFixedVoltage, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL),
                                Item(m_textCtrlFixedVoltage, 0, wxALL),
                                Item(m_staticTextFixedVoltageUnit, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT),
                            }),
                        }),
                    }),
                }),
                StaticBox("Accu type", 0, wxEXPAND, {
                    VBox(1, wxEXPAND, {
                        Item(m_radioBtnAccuNixx, 0, wxALL),
                        StaticBox("", 1, wxEXPAND, {
                            Item(m_radioBtnLiPo, 0, wxTOP | wxBOTTOM | wxRIGHT),
                            Item(m_radioBtnLiFe, 0, wxTOP | wxBOTTOM | wxRIGHT),
                            // wxALIGN_CENTER_VERTICAL dropped: no effect in a vertical box.
                            Item(m_staticTextCellCount, 0, wxTOP | wxLEFT | wxRIGHT),
                            Item(m_choiceCellCount, 0, wxBOTTOM | wxLEFT | wxRIGHT),
                        }),
                        Item(m_radioBtnAccuCustom, 0, wxALL),
                    }),
                }),
                StaticBox("Motor drive", 0, wxEXPAND, {
                    Item(m_staticTextTiming, 0, wxTOP | wxLEFT | wxRIGHT),
                    Item(m_choiceTiming, 0, wxBOTTOM | wxLEFT | wxRIGHT),
                    Item(m_checkBoxAutotiming, 0, wxALL),
                    Item(m_staticLineTiming, 0, wxEXPAND | wxALL),
                    VBox(1, wxEXPAND, {
                        Item(m_staticTextPwmFreq, 0, wxTOP | wxLEFT | wxRIGHT),
                        Item(m_spinCtrlPwmFreq, 0, wxBOTTOM | wxLEFT | wxRIGHT),
                        Item(m_staticLinePwmFreq, 0, wxEXPAND | wxALL),
                        Item(m_checkBoxFreewheel, 0, wxALL),
                    }).Is(m_sizerPwmFreq),
                    VBox(1, wxEXPAND, {
                        Item(m_checkBoxRegBraking, 0, wxALL),
                    }),
                }),
                StaticBox("Info", 1, wxEXPAND, {
                    Grid(4, 1, 1, wxEXPAND, {
                        Grid(3, 1, 1, wxEXPAND, {
                            Grid(2, 1, 1, 0, {
                                HBox(1, wxEXPAND, {
                                    Item(m_staticTextFwVersion, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                    Item(m_textCtrlFwVersion, 0, wxALL),
                                }),
                                HBox(1, wxEXPAND, {
                                    Item(m_staticTextType, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                    Item(m_textCtrlType, 1, wxEXPAND | wxALL),
                                }),
                            }),
                        }),
                        VBox(1, wxEXPAND, {
                            Item(m_staticTextSerialNr, 0, wxEXPAND | wxALL),
                            Item(m_textCtrlSerialNr, 1, wxEXPAND | wxALL),
                        }).MinWidth(180),
                        Item(m_staticTextState, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT),
                        Item(m_textCtrlState, 1, wxEXPAND),
                    }),
                }),
                StaticBox("Power", 0, wxEXPAND, {
                    StaticBox("Start PWM", 0, 0, {
                        Grid(5, 1, 0, 0, {
                            Grid(1, 3, 1, wxEXPAND, {
                                Item(m_staticTextMinStartPwm, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                Spacer(38, 0, 1, wxEXPAND | wxALIGN_RIGHT),
                                Item(m_spinCtrlMinStartPwm, 0, wxEXPAND | wxALIGN_RIGHT),
                            }).GrowCols({2}),
                            Grid(1, 3, 1, wxEXPAND, {
                                Item(m_staticTextMaxStartPwm, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                Spacer(35, 0, 1, wxEXPAND),
                                Item(m_spinCtrlMaxStartPwm, 0, wxEXPAND | wxALIGN_RIGHT),
                            }).GrowCols({2}),
                            Item(m_staticLineStartPwm, 0, wxEXPAND | wxALL),
                            Item(m_staticTextInitialTorque, 0, wxALL),
                            Item(m_choiceInitialTorque, 0, wxALL),
                        }),
                    }),
                    StaticBox("Throttle response", 0, 0, {
                        Grid(6, 1, 0, 0, {
                            Grid(1, 2, 1, 0, {
                                Item(m_staticTextThrResp, 0, wxALL),
                                Item(m_choiceThrResp, 0, wxALIGN_RIGHT | wxALL),
                            }),
                            Grid(3, 3, 1, wxEXPAND, {
                                Item(m_staticTextThrRespStart, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                Spacer(7, 0, 1, wxEXPAND | wxALIGN_RIGHT),
                                Item(m_spinCtrlThrRespStart, 0, wxEXPAND | wxALIGN_RIGHT),
                            }).GrowCols({2}),
                            Grid(1, 3, 1, wxEXPAND, {
                                Item(m_staticTextThrottleRespRun, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                Spacer(14, 0, 1, wxEXPAND | wxALIGN_RIGHT),
                                Item(m_spinCtrlThrottleRespRun, 0, wxEXPAND | wxALIGN_RIGHT),
                            }).GrowCols({2}),
                            Grid(1, 3, 1, wxEXPAND, {
                                Item(m_staticTextThrottleRespExpo, 0, wxALL),
                                Spacer(0, 0, 1, wxEXPAND | wxALIGN_RIGHT),
                                Item(m_spinCtrlThrottleRespExpo, 0, wxEXPAND | wxALIGN_RIGHT),
                            }).GrowCols({2}),
                            Grid(1, 3, 1, wxEXPAND, {
                                Item(m_staticTextSpinUp100, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                                Spacer(19, 0, 1, wxEXPAND | wxALIGN_RIGHT),
                                Item(m_buttonShowSpinUp, 0, wxALL),
                            }),
                        }),
                    }),
                }),
                StaticBox("", 1, wxEXPAND, {
                    Grid(2, 1, 1, wxEXPAND, {
                        Item(m_panelLogo, 1, wxEXPAND | wxALL),
                        Item(m_staticTextAddress, 0, wxALL),
                    }),
                }),
                StaticBox("Brake tuning", 1, wxEXPAND, {
                    Item(m_radioBoxBrake, 0, wxALL),
                    Item(m_staticTextBrakeStrength, 0, wxTOP | wxLEFT | wxRIGHT),
                    Grid(1, 2, 0, 0, {
                        Item(m_spinCtrlBrakeStrength, 0, wxBOTTOM | wxLEFT | wxRIGHT),
                        Item(m_staticTextBrakeBlank, 0, wxALL),
                    }),
                    Grid(2, 1, 0, wxEXPAND, {
                        Item(m_staticTextBrakeLimit, 0, wxTOP | wxLEFT | wxRIGHT),
                        Item(m_spinCtrlBrakeLimit, 0, wxBOTTOM | wxLEFT | wxRIGHT),
                    }).Is(m_sizerBrakeLimit),
                }),
            }),
        });
    }

    // The Special page: speed control, RPM estimation with telemetry, and the stick values.
    Outline Special()
    {
        // Three boxes in a grid declared three rows by four columns; filled row by row, they stand
        // side by side in its first row. The governor parameter grid and the stick-value box are
        // also tied with Is to the frame's sizer members of those names.
        return Grid(3, 4, 0, 0, {
            StaticBox("Speed control", 0, wxEXPAND, {
                Item(m_radioBoxRpm, 0, wxEXPAND | wxALL),
                Item(m_checkBoxGovStoreTeachedIn, 0, wxALL),
                Grid(3, 2, 0, 0, {
                    Item(m_staticTextPValue, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT),
                    Item(m_spinCtrlPValue, 0, wxALL),
                    Item(m_staticTextIValue, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT),
                    Item(m_spinCtrlIValue, 0, wxALL),
                }),
                Grid(12, 2, 1, wxEXPAND, {
                    Item(m_staticTextMotConst, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT),
                    Item(m_textCtrlMotConst, 0, wxALL),
                    Item(m_staticTextPGain, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT),
                    Item(m_textCtrlPGain, 0, wxALL),
                    Item(m_staticTextIGain, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT),
                    Item(m_textCtrlIGain, 0, wxALL),
                    Item(m_staticTextKpt1, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_textCtrlKpt1, 0, wxALL),
                    Item(m_staticTextTpt1, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT),
                    Item(m_spinCtrlTpt1, 0, wxALL),
                    Item(m_staticTextGovSpeed, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT),
                    Item(m_textCtrlGovSpeed, 0, wxALL),
                }).Is(m_sizerGovParams),
            }),
            StaticBox("RPM estimation and Telemetry", 1, wxEXPAND, {
                Grid(4, 2, 0, 0, {
                    Item(m_staticTextMotorPinion, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlMotorPinion, 0, wxALL),
                    Item(m_staticTextMagnets, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlMagnets, 0, wxALL),
                    Item(m_staticTextMainGear, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlMainGear, 0, wxALL),
                    Item(m_staticLineRpm1, 0, wxEXPAND | wxALL),
                    Item(m_staticLineRpm2, 0, wxEXPAND | wxALL),
                }),
                Grid(2, 2, 0, 0, {
                    Item(m_staticTextThrottle, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlThrottle, 0, wxALL),
                }),
                Grid(1, 3, 0, 0, {
                    Item(m_textCtrlRpm, 0, wxALIGN_CENTER_VERTICAL),
                    Item(m_staticTextRpm, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT),
                    Item(m_buttonRpmCalc, 0, wxALIGN_CENTER_HORIZONTAL | wxALL),
                }),
                StaticBox("Telemetry", 0, 0, {
                    Item(m_choiceTeleType, 0, wxALL),
                    Item(m_staticLineTelemetry1, 0, wxEXPAND | wxALL),
                    Item(m_staticTextAlarmMah, 0, wxALL),
                    Item(m_spinCtrlAlarmMah, 0, wxALL),
                    Item(m_staticLineTelemetry2, 0, wxEXPAND | wxALL),
                }),
            }),
            StaticBox("Stick values", 0, wxEXPAND | wxLEFT, {
                Grid(6, 1, 0, wxEXPAND, {
                    Item(m_staticTextStZero, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlStZero, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT),
                    Item(m_staticTextStRange, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlStRange, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT),
                    Item(m_staticTextPpmPeriod, 0, wxALL),
                    Item(m_spinCtrlPpmPeriod, 0, wxALL),
                }).MinWidth(100),
                Item(m_staticLineStick1, 0, wxEXPAND | wxALL),
                Item(m_staticLineStick2, 0, wxEXPAND | wxALL),
                Item(m_checkBoxReverse, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT),
            }).Is(m_sizerStickValues),
        });
    }

    // The Advanced page: current options, advanced features and communication options.
    Outline Advanced()
    {
        // Three boxes in a four-by-four grid, so again one row. The current box is a chain of
        // one-column grids around the peak-current, torque and minimum-current sizers. The
        // fine-calibration grid declares zero rows; a wxWidgets grid sizer given zero rows makes
        // as many rows as its items and column count need.
        return Grid(4, 4, 0, 0, {
            StaticBox("Current-Options", 1, wxEXPAND, {
                Grid(3, 1, 1, 0, {
                    Grid(2, 1, 1, 0, {
                        Grid(2, 2, 1, wxEXPAND, {
                            Grid(4, 1, 1, 0, {
                                Grid(1, 3, 1, wxEXPAND, {
                                    VBox(1, wxEXPAND, {
                                        Item(m_staticTextMaxCurrentPeaks, 0, wxALL),
                                        HBox(1, wxEXPAND, {
                                            // wxALIGN_RIGHT dropped: no effect in a horizontal box.
                                            Item(m_spinCtrlMaxCurrentPeaks, 0, wxALL),
                                            Item(m_staticTextMaxCurrentPeaksUnit, 1,
                                                 wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT),
                                        }),
                                    }),
                                }),
                                Grid(2, 2, 1, wxEXPAND, {
                                    Item(m_checkBoxTorqueType, 0, wxALL),
                                }).Is(m_sizerTorqueControl),
                                Grid(2, 2, 1, 0, {
                                    Item(m_staticTextMinCurrent, 0, 0),
                                    Spacer(0, 0, 1, wxEXPAND),
                                    Item(m_spinCtrlMinCurrent, 1, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL),
                                    Item(m_staticTextMinCurrentUnit, 1,
                                         wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT),
                                }).Is(m_sizerMinCurrent),
                            }),
                        }),
                    }).Is(m_sizerCurrentLimits),
                    Item(m_staticLineCurrent, 0, wxEXPAND | wxALL),
                    Grid(0, 1, 1, 0, {
                        Item(m_staticTextFineIGain, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        Grid(2, 4, 1, 0, {
                            Item(m_spinCtrlIGain, 0, 0),
                            Item(m_staticTextIGainPoint, 0, wxALIGN_BOTTOM),
                            Item(m_spinCtrlIGainFract, 0, 0),
                            Item(m_staticTextIGainUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        }),
                        Item(m_staticTextFineIOffset, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        Grid(2, 4, 1, wxEXPAND, {
                            Item(m_spinCtrlIOffset, 0, 0),
                            Item(m_staticTextIOffsetPoint, 0, wxALIGN_BOTTOM),
                            Item(m_spinCtrlIOffsetFract, 0, 0),
                            Item(m_staticTextIOffsetUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                        }),
                        Item(m_staticTextAmpCalGain, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT),
                        Item(m_textCtrlAmpCalGain, 0, wxRIGHT),
                    }).Is(m_sizerFineCalibration),
                }),
            }),
            StaticBox("Advanced Features", 1, wxEXPAND, {
                Item(m_staticTextPropPositioning, 0, wxALL),
                Item(m_checkBoxPosAfterBrake, 0, wxALL),
                Item(m_checkBoxLockSetup, 0, wxALL),
                Item(m_checkBoxBeepShort, 0, wxALL),
            }).Is(m_sizerAdvancedFeatures),
            StaticBox("Com options", 1, wxEXPAND, {
                Item(m_staticTextSigInType, 0, wxALL),
                Item(m_choiceSigInType, 0, wxALL),
                Item(m_staticTextId1, 0, wxALL),
                Item(m_spinCtrlId1, 0, wxALL),
                Item(m_staticLineComOptions, 0, wxEXPAND | wxALL),
                Item(m_staticTextId2, 0, wxALL),
                Item(m_spinCtrlId2, 0, wxALL),
                Item(m_staticTextFuncId2, 0, wxALL),
                Item(m_choiceFuncId2, 0, wxALL),
                Grid(4, 1, 1, wxEXPAND, {
                    Item(m_staticTextStZeroId2, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlStZeroId2, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT),
                    Item(m_staticTextStRangeId2, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                    Item(m_spinCtrlStRangeId2, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT),
                }).MinWidth(100),
            }).Is(m_sizerComOptions),
        }).Is(m_sizerAdvanced);
    }

    // The Log page. Its value table is assembled cell by cell because the grid fills row by row,
    // four cells per row: name, value, minimum, maximum.
    Outline Log()
    {
        // Rows of the value table whose "Value" cell stays empty.
        auto emptyValueRow = [](wxWindow* name, wxWindow* min, wxWindow* max) {
            // One row with no value field. The stretching zero-size spacer occupies the Value
            // cell, so the minimum and maximum fields still land in the third and fourth columns.
            // Without it, every later cell would shift one column left.
            return std::vector<Outline>{
                Item(name, 0, wxALIGN_CENTER_VERTICAL | wxALL),
                Spacer(0, 0, 1, wxEXPAND),
                Item(min, 0, wxALL),
                Item(max, 0, wxALL),
            };
        };
        // Starts with the four heading cells and the BEC voltage row, which does have a value
        // field.
        std::vector<Outline> table = {
            Item(m_staticTextHeadName, 0, wxALL),
            Item(m_staticTextHeadValue, 0, wxALL),
            Item(m_staticTextHeadMin, 0, wxALL),
            Item(m_staticTextHeadMax, 0, wxALL),
            Item(m_staticTextLogBecVoltage, 0, wxALIGN_CENTER_VERTICAL | wxALL),
            Item(m_textCtrlBecVoltageValue, 0, wxALL),
            Item(m_textCtrlBecVoltageMin, 0, wxALIGN_BOTTOM | wxALL),
            Item(m_textCtrlBecVoltageMax, 0, wxALL),
        };
        // Copies a row's cells onto the end of the table, so the order of the append calls below
        // is the order of the rows on screen.
        auto append = [&table](std::vector<Outline> row) { table.insert(table.end(), row.begin(), row.end()); };
        // Battery voltage: name, empty value, minimum, maximum.
        append(emptyValueRow(m_staticTextLogBatVoltage, m_textCtrlBatVoltageMin, m_textCtrlBatVoltageMax));
        // Spin speed: the unit choice sits in the Value column, beside its minimum and maximum
        // fields.
        append({
            Item(m_staticTextLogSpinSpeed, 0, wxALIGN_CENTER_VERTICAL | wxALL),
            Item(m_choiceRpmSi, 0, wxALL),
            Item(m_textCtrlSpinSpeedMin, 0, wxALL),
            Item(m_textCtrlSpinSpeedMax, 0, wxALL),
        });
        // Set point, PWM, amplifier temperature and primary current, each with an empty Value
        // cell.
        append(emptyValueRow(m_staticTextLogSetpoint, m_textCtrlSetpointMin, m_textCtrlSetpointMax));
        append(emptyValueRow(m_staticTextLogPwm, m_textCtrlPwmMin, m_textCtrlPwmMax));
        append(emptyValueRow(m_staticTextLogTempAmp, m_textCtrlTempAmpMin, m_textCtrlTempAmpMax));
        append(emptyValueRow(m_staticTextLogCurPrim, m_textCtrlCurPrimMin, m_textCtrlCurPrimMax));
        // Six cells, so they fill one row and half of the next. The mAh row puts the spacer under
        // Min and the reset button under Max. The accu Ri name and field then take the first two
        // cells of a new row.
        append({
            Item(m_staticTextLogMahConsumed, 0, wxALIGN_CENTER_VERTICAL | wxALL),
            Item(m_textCtrlMahConsumed, 0, wxALL),
            Spacer(0, 0, 1, wxEXPAND),
            Item(m_buttonReset, 0, wxALL),
            Item(m_staticTextLogAccuRi, 0, wxALIGN_CENTER_VERTICAL | wxALL),
            Item(m_textCtrlAccuRi, 0, wxALIGN_CENTER_VERTICAL | wxALL),
        });

        // Items of the "Fail counters" box, in the box's top-to-bottom order.
        std::vector<Outline> counters;
        // Each counter's label beside its read-out field; the index pairs these with the
        // separators below.
        const std::pair<wxWindow*, wxWindow*> counterRows[] = {
            {m_staticTextRxFails, m_textCtrlRxFails},         {m_staticTextOvertemps, m_textCtrlOvertemps},
            {m_staticTextOvercurrents, m_textCtrlOvercurrents}, {m_staticTextResets, m_textCtrlResets},
            {m_staticTextBatteryLows, m_textCtrlBatteryLows},
        };
        // One separator line per counter, drawn after that counter's row.
        wxWindow* lines[] = {m_staticLineFail1, m_staticLineFail2, m_staticLineFail3, m_staticLineFail4,
                             m_staticLineFail5};
        // Five passes, matching the five entries of both arrays. Each pass adds the label, the
        // field and the line, in that order.
        for (size_t i = 0; i < 5; ++i) {
            // The counter's label.
            counters.push_back(Item(counterRows[i].first, 0, wxALL));
            // The counter's value field.
            counters.push_back(Item(counterRows[i].second, 0, wxALL));
            // The separator after this counter.
            counters.push_back(Item(lines[i], 0, wxEXPAND | wxALL));
        }
        // After five passes the box holds 15 items; the Clear button comes last, as the sixteenth.
        counters.push_back(Item(m_buttonClear, 0, wxALL));

        // Two boxes side by side in a two-by-two grid. The LogData table is declared 40 rows by 4
        // columns, while the cells built above number 38: nine full rows of four plus two. Below
        // the table come the last message label and its field.
        return Grid(2, 2, 0, 0, {
            StaticBox("Fail counters", 1, wxEXPAND, counters),
            StaticBox("LogData", 1, wxEXPAND, {
                Grid(40, 4, 1, wxEXPAND, table),
                // wxALIGN_CENTER_VERTICAL dropped: no effect in a vertical box.
                Item(m_staticTextLastMessage, 0, wxALL),
                Item(m_textCtrlLastMessage, 0, wxEXPAND),
            }),
        });
    }
};

// Checks the frame's top sizer against Main(): the page book, the bottom row and their flags.
TEST(MainWindowSizers, FrameAndBottomRow)
{
    // The frame is only constructed, never shown, so the comparison reads the sizer tree as built
    // rather than after a layout on screen.
    OwnedWindow<OutlineFrame> frame(new OutlineFrame);
    // CompareOutline returns its mismatches with the frame's sizer; an empty list means the tree
    // matches the outline.
    auto problems = CompareOutline(frame->GetSizer(), frame->Main(), "frame");
    // ProblemLines turns the list into the failure message, so one run reports every mismatch
    // found, not just the first.
    EXPECT_TRUE(problems.empty()) << ProblemLines(problems);
}

// Checks each page's own sizer against its outline.
TEST(MainWindowSizers, EachPage)
{
    // A fresh frame, separate from the one in FrameAndBottomRow.
    OwnedWindow<OutlineFrame> frame(new OutlineFrame);
    // Pairs each page panel with the outline built from the same frame, so the pointers in the
    // outline and the sizer under test come from one window.
    const struct {
        // Page name used in the trace and handed to CompareOutline.
        const char* name;
        // The notebook page whose sizer is compared.
        wxPanel* page;
        // The expected tree, built once before the loop.
        Outline outline;
    } pages[] = {
        {"General", frame->m_panelGeneral, frame->General()},
        {"Special", frame->m_panelSpecial, frame->Special()},
        {"Advanced", frame->m_panelAdvanced, frame->Advanced()},
        {"Log", frame->m_panelLog, frame->Log()},
    };
    // EXPECT_TRUE doesn't stop the loop, so a mismatch on one page still lets the later pages be
    // checked.
    for (const auto& p : pages) {
        // Adds the page name to any failure reported inside this pass.
        SCOPED_TRACE(p.name);
        // Each page panel's own sizer is compared, not the notebook's, since the pages' trees are
        // described separately from Main().
        auto problems = CompareOutline(p.page->GetSizer(), p.outline, p.name);
        // An empty list passes; otherwise the message lists this page's mismatches.
        EXPECT_TRUE(problems.empty()) << ProblemLines(problems);
    }
}

}  // namespace
